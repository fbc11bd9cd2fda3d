// The fill tool over the whole largest world: a press on the map, the flood
// over all 54,432 small hexes with the redraws of the visible ones, and the
// raster, as the editor runs it.

#include <benchmark/benchmark.h>

#include "graph/graph.h"
#include "model/world.h"
#include "modes/fill_tool.h"
#include "modes/navigation.h"
#include "platform/machine.h"
#include "rules/flood.h"
#include "shell/graphics.h"

namespace {

void FillWholeLargestWorld(benchmark::State& state) {
  shell::InitGraphics();
  model::World w;
  model::SetUpBlocks(w, 42, 27);
  modes::MapView view;
  view.Zoom = static_cast<uint8_t>(state.range(0));
  // The button is held on the middle of the map window; each round turns
  // the whole world from one terrain into the other.
  platform::MouseDriver& mouse = platform::TheMachine().Mouse;
  mouse.MoveTo(240, 240);
  mouse.Buttons = platform::MouseDriver::Left;
  const uint8_t codes[2] = {0x22, 0x00};
  int round = 0;
  for (auto _ : state) {
    modes::Fill(w, view, codes[round++ % 2], modes::FillArmed());
  }
  benchmark::DoNotOptimize(model::Cell(w, 1, 1, 1).Terrain);
  state.SetItemsProcessed(state.iterations() * 42 * 27 * 48);
  shell::DoneGraphics();
}

// The flood alone, without a hex to draw: what the redraws add shows
// beside the figures above.
void FloodWholeLargestWorld(benchmark::State& state) {
  model::World w;
  model::SetUpBlocks(w, 42, 27);
  const uint8_t codes[2] = {0x22, 0x00};
  int round = 0;
  for (auto _ : state) rules::FloodTerrain(w, {1, 1, 1}, codes[round++ % 2]);
  benchmark::DoNotOptimize(model::Cell(w, 1, 1, 1).Terrain);
  state.SetItemsProcessed(state.iterations() * 42 * 27 * 48);
}

// The editor starts at zoom step 4; step 0 shows the most small hexes.
BENCHMARK(FillWholeLargestWorld)->Arg(0)->Arg(4)->Arg(7)->Unit(benchmark::kMillisecond);
BENCHMARK(FloodWholeLargestWorld)->Unit(benchmark::kMillisecond);

}  // namespace
