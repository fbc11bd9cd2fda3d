// The memory the largest picture takes: the generated world of 42 x 27
// great hexes drawn at the largest zoom step with its owner letters and
// encoded as PNG, as `tarchart render` does (in bands, on every core), in a
// child process of its own.  The counters are the child's high-water mark
// of resident memory (VmHWM) per pixel of the picture, all of it and what
// the picture added to what the child held before.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "geometry/hex_layout.h"
#include "graph/graph.h"
#include "model/world.h"
#include "platform/thread_pool.h"
#include "render/map_window.h"
#include "render/world_picture.h"
#include "rules/demo_world.h"

namespace {

// A line "Name:   N kB" of /proc/self/status, in bytes; 0 if missing.
double StatusBytes(const char* name) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::size_t length = std::strlen(name);
  while (std::getline(status, line)) {
    if (line.compare(0, length, name) == 0 && line.size() > length && line[length] == ':')
      return std::stod(line.substr(length + 1)) * 1024;
  }
  return 0;
}

struct Peak {
  double Before = 0, High = 0, Bytes = 0;
};

// In the child: the resident memory before, the high-water mark after the
// picture, and the PNG's size.
Peak Measure(const model::World& w, int hexSize) {
  graph::LoadFonts(graph::FontFolder());
  // Starts the high-water mark again from what is resident now.
  std::ofstream("/proc/self/clear_refs") << "5";
  Peak peak;
  peak.Before = StatusBytes("VmRSS");
  peak.Bytes =
      static_cast<double>(render::WorldPng(w, hexSize, true, {}, platform::CoreCount()).size());
  peak.High = StatusBytes("VmHWM");
  return peak;
}

void BM_LargestPicturePeak(benchmark::State& state) {
  const model::World w = rules::DemoWorld(1, model::MaxMapXSize, model::MaxMapYSize);
  const int size = geometry::HexSize.back();
  const render::PictureSize picture = render::WorldPictureSize(w, size);
  const double pixels = static_cast<double>(picture.Width) * picture.Height;
  Peak peak;
  for (auto _ : state) {
    int pipe_[2];
    if (pipe(pipe_) != 0) {
      state.SkipWithError("no pipe");
      return;
    }
    const pid_t child = fork();
    if (child == 0) {
      close(pipe_[0]);
      const Peak p = Measure(w, size);
      const bool sent = write(pipe_[1], &p, sizeof p) == static_cast<ssize_t>(sizeof p);
      _exit(sent ? 0 : 1);
    }
    close(pipe_[1]);
    const bool read_ = child > 0 && read(pipe_[0], &peak, sizeof peak) == sizeof peak;
    close(pipe_[0]);
    int status = 0;
    if (child > 0) waitpid(child, &status, 0);
    if (!read_ || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the child did not report");
      return;
    }
  }
  state.counters["pixels"] = pixels;
  state.counters["png_bytes"] = peak.Bytes;
  state.counters["peak_per_pixel"] = peak.High / pixels;
  state.counters["added_per_pixel"] = (peak.High - peak.Before) / pixels;
  state.counters["aim_peak_per_pixel"] = 0.6;
}
BENCHMARK(BM_LargestPicturePeak)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
