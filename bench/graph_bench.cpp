// The map window's inner loop at the smallest zoom step: 5,184 small hexes of
// size 7, each outlined by six lines and flood-filled.

#include <benchmark/benchmark.h>

#include "graph/graph.h"
#include "render/screen_areas.h"

namespace {

void SmallHexWindow(benchmark::State& state) {
  graph::InitGraph(graph::VGA, graph::VGAHi, "");
  const render::Area& m = render::MapWindow;
  graph::SetViewPort(m.X1, m.Y1, m.X2, m.Y2, true);
  // Size 7: width 6, half width 3, row step 6; vertices as the map draws them.
  constexpr int hs1 = 6, hs2 = 3, hs3 = 6, hs4 = 1, hs5 = 3, h = 7;
  int color = 0;
  for (auto _ : state) {
    graph::ClearViewPort();
    for (int row = 0; row < 72; ++row) {
      for (int col = 0; col < 72; ++col) {
        const int x = 6 + col * hs1 + (row % 2) * hs2, y = 6 + row * hs3;
        const int top = y - hs5, upper = y - hs4, lower = y - hs5 + hs3, bottom = y - hs5 + h;
        const int left = x - hs2, right = x - hs2 + hs1;
        graph::SetColor(15);
        graph::Line(x, top, left, upper);
        graph::Line(x, top, right, upper);
        graph::Line(left, upper, left, lower);
        graph::Line(right, upper, right, lower);
        graph::Line(left, lower, x, bottom);
        graph::Line(right, lower, x, bottom);
        graph::SetFillPattern({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 1 + color++ % 14);
        graph::FloodFill(x, y, 15);
      }
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 72 * 72);
}
BENCHMARK(SmallHexWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
