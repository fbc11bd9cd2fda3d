#include "geometry/hex_grid.h"

#include <array>
#include <cstdlib>

#include "geometry/wrap.h"

namespace geometry {

namespace {

// The eight rows of a great hex: their first small hex and their length.
// Each of the upper five rows starts half a width further left, each of the
// lower three half a width further right.
constexpr std::array<int, 8> RowFirst = {1, 5, 10, 16, 23, 31, 38, 44};
constexpr std::array<int, 8> RowLength = {4, 5, 6, 7, 8, 7, 6, 5};
constexpr std::array<int, 8> RowStartX = {0, -1, -2, -3, -4, -3, -2, -1};

constexpr int FloorDiv(int a, int b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
constexpr int Mod(int a, int b) {
  return a - FloorDiv(a, b) * b;
}

// The grid point of small hex 1 of great hex (gx, gy): columns six small
// widths apart, even columns half a great hex lower than odd ones.
GridPoint GreatOrigin(int gx, int gy) {
  return {12 * (gx - 1), 8 * (gy - 1) + (Mod(gx, 2) == 0 ? 4 : 0)};
}

// The shortest way along one axis of period p.
int ShortestOnRing(int d, int p) {
  const int r = Mod(d, p);
  return r <= p - r ? r : p - r;
}

}  // namespace

GridPoint GridStep(int dir) {
  static constexpr std::array<GridPoint, 6> Steps = {
      {{-1, 1}, {-2, 0}, {-1, -1}, {1, -1}, {2, 0}, {1, 1}}};
  return Steps[static_cast<std::size_t>(Mod(dir, 6))];
}

GridPoint GridPosition(int gx, int gy, int smHex) {
  int row = 7;
  while (row > 0 && smHex < RowFirst[static_cast<std::size_t>(row)]) --row;
  const auto r = static_cast<std::size_t>(row);
  return GreatOrigin(gx, gy) + GridPoint{RowStartX[r] + 2 * (smHex - RowFirst[r]), row};
}

GridPoint GridPeriod(const model::World& w) {
  return {12 * w.MapXSize, 8 * w.MapYSize};
}

model::HexRef SmallHexAtGrid(const model::World& w, GridPoint p) {
  if (Mod(p.X + p.Y, 2) != 0) --p.X;
  // A great hex reaches four half widths left of its small hex 1 and ten
  // right: of the columns around, exactly one holds the point.
  const int near = FloorDiv(p.X, 12) + 1;
  for (int gx = near - 1; gx <= near + 1; ++gx) {
    const GridPoint o = GreatOrigin(gx, 1);
    const int gy = FloorDiv(p.Y - o.Y, 8) + 1;
    const int row = p.Y - o.Y - 8 * (gy - 1);
    const auto r = static_cast<std::size_t>(row);
    const int dx = p.X - o.X - RowStartX[r];
    if (dx < 0 || dx > 2 * (RowLength[r] - 1)) continue;
    return {static_cast<uint8_t>(Wrap(gx, w.MapXSize)), static_cast<uint8_t>(Wrap(gy, w.MapYSize)),
            static_cast<uint8_t>(RowFirst[r] + dx / 2)};
  }
  return {};  // not reached: the great hexes tile the lattice
}

int SmallHexDistance(const model::World& w, const model::HexRef& a, const model::HexRef& b) {
  const GridPoint period = GridPeriod(w);
  const GridPoint d = GridPosition(b.GX, b.GY, b.GH) - GridPosition(a.GX, a.GY, a.GH);
  // Both periods are even, so the shortest way on each axis keeps X + Y
  // even; and the distance grows with either, so each is taken alone.
  const int dx = ShortestOnRing(d.X, period.X), dy = ShortestOnRing(d.Y, period.Y);
  return dy + (dx > dy ? (dx - dy) / 2 : 0);
}

int GreatHexDistance(const model::World& w, int ax, int ay, int bx, int by) {
  // Great hexes on a lattice of their own: columns one apart, rows two
  // apart, even columns one lower; the world's width is even, so this too
  // wraps by whole periods.
  const auto y2 = [](int gx, int gy) { return 2 * gy + (Mod(gx, 2) == 0 ? 1 : 0); };
  const int dx = ShortestOnRing(bx - ax, w.MapXSize);
  const int dy = ShortestOnRing(y2(bx, by) - y2(ax, ay), 2 * w.MapYSize);
  return dx + (dy > dx ? (dy - dx) / 2 : 0);
}

}  // namespace geometry
