// The game master's commands on the largest world: the picture of the whole
// world (drawing and PNG encoding apart) and the turn of 26 empires, with
// and without pictures, files written included, on one thread and on
// several.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "geometry/hex_layout.h"
#include "graph/graph.h"
#include "model/world.h"
#include "platform/png_writer.h"
#include "platform/thread_pool.h"
#include "render/world_picture.h"
#include "rules/demo_world.h"
#include "rules/game_turn.h"
#include "rules/turn_jobs.h"
#include "rules/visibility.h"

namespace {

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

// Each encode uses up a copy of the picture, made with the clock stopped.
void BM_RenderEncode(benchmark::State& state) {
  SetUp();
  const platform::Surface picture =
      render::WorldPicture(TurnWorld(), geometry::HexSize[state.range(0)], true);
  std::size_t bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    platform::Surface copy = picture;
    state.ResumeTiming();
    bytes = platform::EncodePng(std::move(copy)).size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["pixels"] = static_cast<double>(picture.Pixels.size());
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_RenderEncode)->Arg(0)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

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

// A whole turn into a fresh folder: argument 0 without pictures, else the
// zoom step + 1 of the pictures.
void BM_Turn26(benchmark::State& state) {
  SetUp();
  std::string folder = (std::filesystem::temp_directory_path() / "tarchart-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    state.SkipWithError("no folder for the files");
    return;
  }
  const int pictureSize = state.range(0) == 0 ? 0 : geometry::HexSize[state.range(0) - 1];
  const model::World& full = TurnWorld();
  for (auto _ : state)
    for (char kennung = 'A'; kennung <= 'Z'; ++kennung) {
      rules::ASichtbarFeld none(rules::VisibSize(full.MapXSize, full.MapYSize), 0);
      benchmark::DoNotOptimize(rules::PlayEmpireTurn(
          full, kennung, std::move(none), rules::TurnFileNames(folder, kennung), pictureSize));
    }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_Turn26)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);

// The turn as `turn` plays it, on the given number of threads, 0 for one
// per core this process may use (so that under taskset -c 0,1 it is two);
// with pictures at zoom step 2, or without, to show what writing costs.
void BM_Turn26OnThreads(benchmark::State& state) {
  std::string folder = (std::filesystem::temp_directory_path() / "tarchart-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    state.SkipWithError("no folder for the files");
    return;
  }
  const int jobs = state.range(0) == 0 ? platform::CoreCount() : static_cast<int>(state.range(0));
  const int pictureSize = state.range(1) != 0 ? geometry::HexSize[2] : 0;
  const model::World& full = TurnWorld();
  const std::string empires = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  for (auto _ : state) {
    std::vector<rules::ASichtbarFeld> none(
        empires.size(), rules::ASichtbarFeld(rules::VisibSize(full.MapXSize, full.MapYSize), 0));
    benchmark::DoNotOptimize(
        rules::PlayEmpireTurns(full, empires, std::move(none), folder, pictureSize, jobs));
  }
  state.counters["threads"] = jobs;
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_Turn26OnThreads)
    ->ArgNames({"jobs", "pictures"})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({0, 0})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
