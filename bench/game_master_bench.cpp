// The game master's commands on the largest world: the picture of the whole
// world (drawing and PNG encoding apart), the render command with owner
// letters and as the political map, and the turn of 26 empires, with
// and without pictures, with the outbox, files written included, on one
// thread and on several.

#include <benchmark/benchmark.h>
#include <linux/magic.h>
#include <stdlib.h>
#include <sys/vfs.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "app/commands/commands.h"
#include "geometry/hex_layout.h"
#include "graph/graph.h"
#include "libpng_yardstick.h"
#include "model/map_image.h"
#include "model/world.h"
#include "platform/files.h"
#include "platform/png_writer.h"
#include "platform/thread_pool.h"
#include "render/world_picture.h"
#include "rules/demo_world.h"
#include "rules/visibility.h"

namespace {

using Clock = std::chrono::steady_clock;

// The generated world of 42 x 27 great hexes, its land shared out among the
// 26 empires great hex by great hex.
const model::World& TurnWorld() {
  static const model::World w = [] {
    model::World world = rules::DemoWorld(1, model::MaxMapXSize, model::MaxMapYSize);
    for (int gx = 1; gx <= world.MapXSize; ++gx)
      for (int gy = 1; gy <= world.MapYSize; ++gy)
        for (int gh = 1; gh <= model::SmallHexes; ++gh) {
          model::HexFeld& h = model::Cell(world, gx, gy, gh);
          if (model::IsLand(h.Terrain)) h.Besitzer = static_cast<char>('A' + (gx * 7 + gy) % 26);
        }
    return world;
  }();
  return w;
}

void SetUp() {
  static const bool once = (graph::LoadFonts(graph::FontFolder()), true);
  benchmark::DoNotOptimize(once);
}

void BM_RenderDraw(benchmark::State& state) {
  SetUp();
  const int size = geometry::HexSize[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(render::WorldPicture(TurnWorld(), size, true));
}
BENCHMARK(BM_RenderDraw)->Arg(0)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

// Each encode uses up a copy of the picture, made with the clock stopped,
// on one thread per core this process may use; each iteration also
// encodes the picture as the program once did (libpng_yardstick.h), so
// that both meet the same machine.  Argument: the zoom step as --zoom
// numbers it.
void BM_RenderEncode(benchmark::State& state) {
  SetUp();
  const int zoom = static_cast<int>(state.range(0));
  const platform::Surface picture =
      render::WorldPicture(TurnWorld(), geometry::HexSize[zoom - 1], true);
  const int threads = platform::CoreCount();
  std::size_t bytes = 0, oldBytes = 0;
  Clock::duration ours{}, old{};
  for (auto _ : state) {
    state.PauseTiming();
    platform::Surface copy = picture;
    std::vector<uint8_t> memory;
    memory.reserve(picture.Pixels.size() / 8);
    state.ResumeTiming();
    const auto t0 = Clock::now();
    bytes = platform::EncodePng(std::move(copy), threads).size();
    const auto t1 = Clock::now();
    if (!libpng_yardstick::Encode(&memory, picture)) state.SkipWithError("libpng failed");
    const auto t2 = Clock::now();
    oldBytes = memory.size();
    ours += t1 - t0;
    old += t2 - t1;
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["threads"] = threads;
  state.counters["pixels"] = static_cast<double>(picture.Pixels.size());
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["libpng_bytes"] = static_cast<double>(oldBytes);
  state.counters["ratio"] =
      std::chrono::duration<double>(ours) / std::chrono::duration<double>(old);
  state.counters["aim"] = zoom <= 3 ? 0.15 : 0.25;
}
BENCHMARK(BM_RenderEncode)->Arg(3)->Arg(8)->UseRealTime()->Unit(benchmark::kMillisecond);

// One player's map of the turn: mostly hidden small hexes, hatched.
void BM_PlayerPicture(benchmark::State& state) {
  SetUp();
  model::World working = TurnWorld();
  const rules::PlayerMapState s = rules::StartPlayerMap(
      working, rules::ASichtbarFeld(rules::VisibSize(working.MapXSize, working.MapYSize), 0), 'A');
  const int size = geometry::HexSize[2];
  const bool encode = state.range(0) != 0;
  for (auto _ : state) {
    if (encode)
      benchmark::DoNotOptimize(render::WorldPng(s.Map, size, true));
    else
      benchmark::DoNotOptimize(render::WorldPicture(s.Map, size, true));
  }
}
BENCHMARK(BM_PlayerPicture)->ArgName("encoded")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The whole turn command, map read, files and manifest written, into a fresh
// folder on tmpfs where there is one (so that the disk's speed does not
// count), or on a disk: in the temporary folder (TMPDIR), which must not be
// on tmpfs.
std::string TurnFolder(bool onDisk = false) {
  const std::filesystem::path shm = "/dev/shm";
  std::error_code ec;
  const std::filesystem::path base = !onDisk && std::filesystem::is_directory(shm, ec)
                                         ? shm
                                         : std::filesystem::temp_directory_path();
  struct statfs fs;
  if (onDisk && (statfs(base.c_str(), &fs) != 0 || fs.f_type == TMPFS_MAGIC)) return {};
  std::string folder = (base / "tarchart-bench-XXXXXX").string();
  return mkdtemp(folder.data()) ? folder : std::string();
}

// The turn world with every owner one letter on: last turn's world, so
// that the turn has moved empires to remember.
model::World LastTurnWorld() {
  model::World w = TurnWorld();
  for (auto& block : w.Map)
    for (auto& h : block.Map)
      if (model::IsEmpire(h.Besitzer))
        h.Besitzer = static_cast<char>('A' + (h.Besitzer - 'A' + 1) % 26);
  return w;
}

// The second turn of a game whose first turn is in prev/, with extra
// options; SIGHTINGS and PLAYERS stand for a sightings file and a list of
// players for all 26 empires.
// With `versus`, each iteration also runs the turn with those options
// added, and the counters give the share of the one in the other's time.
void RunTurn(benchmark::State& state, std::vector<std::string> extra, bool onDisk = false,
             const std::vector<std::string>& versus = {}) {
  SetUp();
  const std::string folder = TurnFolder(onDisk);
  if (folder.empty()) {
    state.SkipWithError(onDisk ? "no folder on a disk: TMPDIR is on tmpfs" : "no folder");
    return;
  }
  const std::string map = folder + "/welt.map";
  std::string sightings;
  for (char e = 'A'; e <= 'Z'; ++e)
    sightings += std::string(1, e) + " " + std::to_string(1 + (e - 'A') % 42) + "/" +
                 std::to_string(1 + (e - 'A') % 27) + ":23 6\n" + std::string(1, e) + " 1/1:1 -\n";
  platform::WriteFileAtomically(folder + "/sicht.txt", {sightings.begin(), sightings.end()});
  std::string players;
  for (char k = 'A'; k <= 'Z'; ++k)
    players += std::string(1, k) + " Spieler " + k + " <" + static_cast<char>(k - 'A' + 'a') +
               "@example.org>\n";
  platform::WriteFileAtomically(folder + "/spieler.txt", {players.begin(), players.end()});
  auto run = [&](std::vector<std::string> words) {
    std::vector<const char*> args;
    for (const std::string& w : words) args.push_back(w.c_str());
    return app::commands::Turn(args);
  };
  // The per-empire lines would bury the figures.
  std::streambuf* const err = std::cerr.rdbuf(nullptr);
  platform::WriteFileAtomically(map, model::EncodeMap(LastTurnWorld()));
  const bool ready = run({map, "--out", folder + "/prev", "--no-pictures"}) == 0;
  platform::WriteFileAtomically(map, model::EncodeMap(TurnWorld()));
  std::vector<std::string> words{map, "--previous", folder + "/prev", "--out", folder + "/turn"};
  for (std::string& w : extra)
    words.push_back(w == "SIGHTINGS" ? folder + "/sicht.txt"
                    : w == "PLAYERS" ? folder + "/spieler.txt"
                                     : w);
  if (!ready) state.SkipWithError("no first turn");
  std::vector<std::string> other = words;
  other.insert(other.end(), versus.begin(), versus.end());
  Clock::duration mine{}, theirs{}, shared{};
  for (auto _ : state) {
    const auto pool = platform::TimeInJobs();
    const auto t0 = Clock::now();
    if (ready && run(words) != 0) state.SkipWithError("the turn failed");
    const auto t1 = Clock::now();
    shared += platform::TimeInJobs() - pool;
    mine += t1 - t0;
    state.PauseTiming();
    std::filesystem::remove_all(folder + "/turn");
    state.ResumeTiming();
    if (versus.empty()) continue;
    const auto t2 = Clock::now();
    if (ready && run(other) != 0) state.SkipWithError("the turn failed");
    const auto t3 = Clock::now();
    state.PauseTiming();
    std::filesystem::remove_all(folder + "/turn");
    state.ResumeTiming();
    theirs += t3 - t2;
  }
  auto perTurn = [&](Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count() /
           static_cast<double>(state.iterations());
  };
  // The time outside the jobs shared over threads: on one thread.
  state.counters["ms"] = perTurn(mine);
  state.counters["serial_ms"] = perTurn(mine - shared);
  if (!versus.empty()) {
    state.counters["versus_ms"] = perTurn(theirs);
    state.counters["ratio"] =
        std::chrono::duration<double>(mine) / std::chrono::duration<double>(theirs);
  }
  std::cerr.rdbuf(err);
  std::filesystem::remove_all(folder);
}

// The render command on the turn world at zoom step 3, map read and PNG
// written: argument 0 with owner letters, 1 the political map, which
// should take at most half as long again.
void BM_RenderCommand(benchmark::State& state) {
  SetUp();
  const std::string folder = TurnFolder();
  if (folder.empty()) {
    state.SkipWithError("no folder for the files");
    return;
  }
  const std::string map = folder + "/welt.map", png = folder + "/welt.png";
  platform::WriteFileAtomically(map, model::EncodeMap(TurnWorld()));
  const std::vector<const char*> args{map.c_str(), "-o", png.c_str(),
                                      state.range(0) ? "--political" : "--owners"};
  for (auto _ : state)
    if (app::commands::Render(args) != 0) state.SkipWithError("render failed");
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RenderCommand)->ArgName("political")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The threads a benchmark's argument names: 0 for one per core this
// process may use (so that under taskset -c 0,1 it is two).
int Jobs(const benchmark::State& state) {
  return state.range(0) == 0 ? platform::CoreCount() : static_cast<int>(state.range(0));
}

// Argument 0 without pictures, else the zoom step of the pictures as the
// zoom bar and --zoom number it (1..8).
void BM_Turn26(benchmark::State& state) {
  if (state.range(0) == 0)
    RunTurn(state, {"--no-pictures"});
  else
    RunTurn(state, {"--zoom", std::to_string(state.range(0))});
}
BENCHMARK(BM_Turn26)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);

// The same turn at the default zoom step 3 with the outbox: a message for
// each of the 26 empires, its page, picture and map attached; on one
// thread, and on one per core (0).
void BM_Turn26Outbox(benchmark::State& state) {
  const int jobs = Jobs(state);
  RunTurn(state, {"--zoom", "3", "--jobs", std::to_string(jobs), "--players", "PLAYERS", "--from",
                  "sl@example.org"});
  state.counters["threads"] = jobs;
}
BENCHMARK(BM_Turn26Outbox)
    ->ArgName("jobs")
    ->Arg(1)
    ->Arg(0)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The player's memory on top: remembered small hexes and a sighting and a
// conceal per empire.
void BM_Turn26Remember(benchmark::State& state) {
  RunTurn(state, {"--no-pictures", "--remember", "--sightings", "SIGHTINGS"});
}
BENCHMARK(BM_Turn26Remember)->Unit(benchmark::kMillisecond);

// The turn with pictures at zoom step 3 (the default) on the given number
// of threads, 0 for one per core this process may use (so that under
// taskset -c 0,1 it is two).
void BM_Turn26OnThreads(benchmark::State& state) {
  const int jobs = Jobs(state);
  RunTurn(state, {"--zoom", "3", "--jobs", std::to_string(jobs)});
  state.counters["threads"] = jobs;
}
// On a disk, where the waits for it count: the turn at the default jobs
// against the same turn with --jobs 1, in the same iterations.
void BM_Turn26OnDisk(benchmark::State& state) {
  RunTurn(state, {"--zoom", "3"}, true, {"--jobs", "1"});
  state.counters["threads"] = platform::CoreCount();
  state.counters["aim"] = 0.25;
}
BENCHMARK(BM_Turn26OnDisk)->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK(BM_Turn26OnThreads)
    ->ArgName("jobs")
    ->Arg(1)
    ->Arg(0)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
