// The map window against the naive rasteriser, side by side: each iteration
// draws the scene with the program and twice with the naive rasteriser, one
// after the other, so that all meet the same machine state.  The yardstick
// draws every small hex as its outline and its terrain's fill; the naive
// rasteriser also draws everything the program draws, and before the timing
// its picture must equal the program's.  The counters give the mean time of
// each and the program's time as a share of either, beside its aim; and
// the floors (copy_floors.h) as shares of the yardstick, with how many
// times its floors the program takes.  Pin the run to one core
// (taskset -c N) in a Release build.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench_worlds.h"
#include "copy_floors.h"
#include "geometry/hex_layout.h"
#include "graph/graph.h"
#include "naive_raster.h"
#include "platform/machine.h"
#include "render/map_window.h"

namespace {

using Clock = std::chrono::steady_clock;

void SideBySide(benchmark::State& state, const model::World& w, bool letters, double aim) {
  graph::InitGraph(graph::VGA, graph::VGAHi, "");
  // The modes centre the owner letters on their hexes.
  graph::SetTextJustify(graph::CenterText, graph::CenterText);
  naive::Raster raster;
  const int size = geometry::HexSize[state.range(0)];
  const render::HexLook look{.Reichskennungen = letters};
  render::DrawMapWindow(w, size, 2, 3, look);
  naive::MapWindow(raster, w, size, 2, 3, naive::Detail::Everything, letters);
  const auto& screen = platform::TheMachine().Graphics.Pixels;
  if (!std::equal(screen.begin(), screen.end(), raster.Pixels.begin(), raster.Pixels.end())) {
    state.SkipWithError("the naive picture differs from the program's");
    graph::CloseGraph();
    return;
  }
  // The finished picture, and the floors that copy it.
  const std::vector<uint8_t> finished(screen.begin(), screen.end());
  const copy_floors::Floor smallHexes = copy_floors::SmallHexes(w, size, 2, 3);
  const copy_floors::Floor greatHexes = copy_floors::GreatHexes(w, size, 2, 3);
  Clock::duration ours{}, yardstick{}, everything{}, copySmall{}, copyGreat{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    render::DrawMapWindow(w, size, 2, 3, look);
    benchmark::ClobberMemory();
    const auto t1 = Clock::now();
    naive::MapWindow(raster, w, size, 2, 3, naive::Detail::OutlineAndFill, false);
    benchmark::DoNotOptimize(raster.Pixels.data());
    benchmark::ClobberMemory();
    const auto t2 = Clock::now();
    naive::MapWindow(raster, w, size, 2, 3, naive::Detail::Everything, letters);
    benchmark::DoNotOptimize(raster.Pixels.data());
    benchmark::ClobberMemory();
    const auto t3 = Clock::now();
    raster.Clear();
    smallHexes.Copy(finished.data(), raster.Pixels.data());
    benchmark::DoNotOptimize(raster.Pixels.data());
    benchmark::ClobberMemory();
    const auto t4 = Clock::now();
    raster.Clear();
    greatHexes.Copy(finished.data(), raster.Pixels.data());
    benchmark::DoNotOptimize(raster.Pixels.data());
    benchmark::ClobberMemory();
    const auto t5 = Clock::now();
    ours += t1 - t0;
    yardstick += t2 - t1;
    everything += t3 - t2;
    copySmall += t4 - t3;
    copyGreat += t5 - t4;
  }
  const double n = static_cast<double>(state.iterations());
  auto us = [n](Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count() / n;
  };
  state.counters["ours_us"] = us(ours);
  state.counters["naive_us"] = us(yardstick);
  state.counters["ratio"] = us(ours) / us(yardstick);
  state.counters["naive_all_us"] = us(everything);
  state.counters["ratio_all"] = us(ours) / us(everything);
  // The floors as shares of the yardstick, and how many times the floor
  // the program takes.
  state.counters["floor_small"] = us(copySmall) / us(yardstick);
  state.counters["floor_great"] = us(copyGreat) / us(yardstick);
  state.counters["x_floor_small"] = us(ours) / us(copySmall);
  state.counters["x_floor_great"] = us(ours) / us(copyGreat);
  if (aim > 0) state.counters["aim"] = aim;
  graph::CloseGraph();
}

// The aims of the ratio to the yardstick: plain at the smallest and the
// largest zoom step, everything and the owner letters at the smallest.
void Plain(benchmark::State& state) {
  const auto step = state.range(0);
  SideBySide(state, bench_worlds::Plain(), false, step == 0 ? 0.15 : step == 7 ? 0.06 : 0);
}
void Rich(benchmark::State& state) {
  SideBySide(state, bench_worlds::Rich(), false, state.range(0) == 0 ? 0.30 : 0);
}
void RichWithLetters(benchmark::State& state) {
  SideBySide(state, bench_worlds::Rich(), true, state.range(0) == 0 ? 0.35 : 0);
}

BENCHMARK(Plain)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);
BENCHMARK(Rich)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);
BENCHMARK(RichWithLetters)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

}  // namespace
