// One click on the map window: every great hex of the largest world probed
// with CheckGreatHex, the last hit kept, as the modes do.

#include <benchmark/benchmark.h>

#include "geometry/hex_layout.h"
#include "geometry/hit_test.h"
#include "model/world.h"

namespace {

struct Click {
  int X, Y;
};

void ProbeWholeWorld(benchmark::State& state, Click click) {
  model::World w;
  w.MapXSize = 42;
  w.MapYSize = 27;
  const int size = geometry::HexSize[state.range(0)];
  const int topX = 2, topY = 3;
  for (auto _ : state) {
    int gx = 0, gy = 0, gh = 0;
    for (int cx = topX; cx < topX + w.MapXSize; ++cx) {
      for (int cy = topY; cy < topY + w.MapYSize; ++cy) {
        if (uint8_t n = geometry::CheckGreatHex(w, size, topX, topY, cx, cy, click.X, click.Y)) {
          gx = cx, gy = cy, gh = n;
        }
      }
    }
    benchmark::DoNotOptimize(gx);
    benchmark::DoNotOptimize(gy);
    benchmark::DoNotOptimize(gh);
  }
  state.SetItemsProcessed(state.iterations() * w.MapXSize * w.MapYSize);
}

// A click in the middle of the map, and one on the window's frame.
BENCHMARK_CAPTURE(ProbeWholeWorld, Centre, Click{240, 240})->DenseRange(0, 7);
BENCHMARK_CAPTURE(ProbeWholeWorld, Frame, Click{9, 240})->DenseRange(0, 7);

}  // namespace
