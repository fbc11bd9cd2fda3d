// Drawing the map window at every zoom step, all in software and every small
// hex complete, and the redraw of one small hex after an edit.

#include <benchmark/benchmark.h>

#include "bench_worlds.h"
#include "geometry/hex_layout.h"
#include "graph/graph.h"
#include "graph/graph_stamp.h"
#include "model/world.h"
#include "render/map_window.h"
#include "render/small_hex.h"

namespace {

void MapWindow(benchmark::State& state, const model::World& w, render::HexLook look = {}) {
  graph::InitGraph(graph::VGA, graph::VGAHi, "");
  // The modes centre the owner letters on their hexes.
  graph::SetTextJustify(graph::CenterText, graph::CenterText);
  const int size = geometry::HexSize[state.range(0)];
  for (auto _ : state) {
    render::DrawMapWindow(w, size, 2, 3, look);
    benchmark::ClobberMemory();
  }
  graph::CloseGraph();
}

void PlainMapWindow(benchmark::State& state) {
  MapWindow(state, bench_worlds::Plain());
}

void RichMapWindow(benchmark::State& state) {
  MapWindow(state, bench_worlds::Rich());
}

// As the viewer draws it.
void RichMapWindowWithLetters(benchmark::State& state) {
  MapWindow(state, bench_worlds::Rich(), {.Reichskennungen = true});
}

// The same, every part drawn line by line instead of copied from stamps.
void PlainMapWindowLineByLine(benchmark::State& state) {
  graph::LineByLine lineByLine;
  MapWindow(state, bench_worlds::Plain());
}

void RichMapWindowLineByLine(benchmark::State& state) {
  graph::LineByLine lineByLine;
  MapWindow(state, bench_worlds::Rich());
}

BENCHMARK(PlainMapWindow)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);
BENCHMARK(RichMapWindow)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);
BENCHMARK(RichMapWindowWithLetters)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainMapWindowLineByLine)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);
BENCHMARK(RichMapWindowLineByLine)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

// One small hex in the middle of the window, then the raster over it.
void SingleHexRedraw(benchmark::State& state) {
  const model::World& w = bench_worlds::Rich();
  graph::InitGraph(graph::VGA, graph::VGAHi, "");
  const int size = geometry::HexSize[state.range(0)];
  render::DrawMapWindow(w, size, 1, 1, {});
  for (auto _ : state) {
    render::DrawSingleHex(w, size, 1, 1, 1, 1, 26, {});
    render::DrawRaster(w, size);
    benchmark::ClobberMemory();
  }
  graph::CloseGraph();
}

BENCHMARK(SingleHexRedraw)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

}  // namespace
