#include "geometry/hex_layout.h"

#include <cstdint>

#include "geometry/rounding.h"
#include "geometry/wrap.h"

namespace geometry {

namespace {

// Sizes are Bytes; anything else is taken as the Byte it would be passed as.
uint8_t AsByte(int hexSize) {
  return static_cast<uint8_t>(hexSize);
}

// The metrics are needed for every small hex drawn, so the one floating-point
// value, Round(H * sin 60), is computed once per size.
const std::array<int16_t, 256>& Widths() {
  static const std::array<int16_t, 256> widths = [] {
    std::array<int16_t, 256> table{};
    const long double sin60 = Sin60();
    for (int h = 0; h < 256; ++h) table[h] = static_cast<int16_t>(RoundHalfEven(h * sin60));
    return table;
  }();
  return widths;
}

// The eight rows of a great hex: the first number of each row, and the centre
// of that first hex as -(a * width + b * half width), row distance k below
// the height HS5 above the great hex's centre.
struct Row {
  int First, A, B, K;
};
constexpr std::array<Row, 8> Rows{{
    {1, 1, 1, -3},
    {5, 2, 0, -2},
    {10, 2, 1, -1},
    {16, 3, 0, 0},
    {23, 3, 1, 1},
    {31, 3, 0, 2},
    {38, 2, 1, 3},
    {44, 2, 0, 4},
}};

constexpr std::array<uint8_t, 49> RowOf = [] {
  std::array<uint8_t, 49> rowOf{};
  for (int row = 0; row < 8; ++row) {
    int last = row == 7 ? 48 : Rows[row + 1].First - 1;
    for (int n = Rows[row].First; n <= last; ++n) rowOf[n] = static_cast<uint8_t>(row);
  }
  return rowOf;
}();

}  // namespace

int SmallWidth(int hexSize) {
  return Widths()[AsByte(hexSize)];
}

SmallHexMetrics SmallMetrics(int hexSize) {
  int h = AsByte(hexSize);
  int width = Widths()[h];
  return {h, width, width / 2, (3 * h) / 4 + 1, h / 4, h / 2};
}

GreatHexMetrics GreatMetrics(int hexSize) {
  int h = AsByte(hexSize);
  int width = 8 * Widths()[h];
  int height = ((3 * h >> 2) + 1) << 3;
  return {width, height, height / 2, (3 * width) / 4, width / 4, width / 2};
}

ScreenCell PlaceGreatHex(const model::World& w, int topX, int topY, int hexX, int hexY) {
  if (w.MapXSize == 0 || w.MapYSize == 0) return {0, 0};
  const int f = ColumnShift(topX, hexX - topX);
  return {Wrap(hexX - topX + 1, w.MapXSize) - 1, Wrap(hexY - topY - f + 1, w.MapYSize) - 1};
}

Point GreatHexCentre(const model::World& w, int hexSize, int topX, int topY, int hexX, int hexY) {
  GreatHexMetrics g = GreatMetrics(hexSize);
  ScreenCell cell = PlaceGreatHex(w, topX, topY, hexX, hexY);
  int y = cell.Row * g.HS1 + g.HS2 + (AsByte(hexSize) >> 2);
  if (cell.Column % 2 != 0) y += g.HS2;
  return {cell.Column * g.HS3 + g.HS5, y};
}

Point SmallHexOffset(int hexSize, int n) {
  if (n < 1 || n > 48) return {0, 0};
  SmallHexMetrics m = SmallMetrics(hexSize);
  const Row& row = Rows[RowOf[n]];
  return {-row.A * m.HS1 - row.B * m.HS2 + (n - row.First) * m.HS1, -m.HS5 + row.K * m.HS3};
}

Point SmallHexCenter(const model::World& w, int hexSize, int topX, int topY, int hexX, int hexY,
                     int n) {
  const Point c = GreatHexCentre(w, hexSize, topX, topY, hexX, hexY);
  const Point o = SmallHexOffset(hexSize, n);
  return {c.X + o.X + MapWindowLeft, c.Y + o.Y + MapWindowTop};
}

bool CellInWindow(int hexSize, int column, int row) {
  int h = AsByte(hexSize);
  int columnStep = 6 * Widths()[h];
  int rowStep = ((3 * h >> 2) + 1) << 3;
  int bottom = (row + 1) * rowStep + (h >> 2) + (column % 2 != 0 ? rowStep / 2 : 0);
  return (column + 1) * columnStep < MapWindowSize && bottom < MapWindowSize;
}

bool CheckHexRange(const model::World& w, int hexSize, int topX, int topY, int gx, int gy) {
  if (w.MapXSize == 0 || w.MapYSize == 0) return false;
  ScreenCell cell = PlaceGreatHex(w, topX, topY, gx, gy);
  return CellInWindow(hexSize, cell.Column, cell.Row);
}

}  // namespace geometry
