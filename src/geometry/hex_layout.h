#pragma once
// The layout of the 48 small hexes of a great hex, the pixel metrics of a
// small-hex size, and where great hexes stand in the map window under a
// scroll origin, with the world's wrap-around.

#include <array>
#include <cstdint>

#include "model/world.h"

namespace geometry {

// Pixel height of a small hex at each zoom step.
constexpr std::array<uint8_t, 8> HexSize{7, 9, 12, 16, 20, 27, 37, 66};

struct Point {
  int X, Y;
  bool operator==(const Point&) const = default;
};

// The map window: 460 x 460 pixels whose top-left pixel is screen point
// (10, 10), its bottom-right (469, 469).  Window coordinates have their
// origin at its top-left pixel.
constexpr int MapWindowLeft = 10, MapWindowTop = 10, MapWindowSize = 460;
constexpr int MapWindowRight = MapWindowLeft + MapWindowSize - 1;
constexpr int MapWindowBottom = MapWindowTop + MapWindowSize - 1;

// Small-hex metrics of size H: height, width, half width, row distance,
// centre to the upper vertices, centre to the top vertex.
struct SmallHexMetrics {
  int HS0, HS1, HS2, HS3, HS4, HS5;
};
SmallHexMetrics SmallMetrics(int hexSize);

// Great-hex metrics of small-hex size H: width, height, half height, column
// step, half length of the top side, centre to the side vertices.
struct GreatHexMetrics {
  int HS0, HS1, HS2, HS3, HS4, HS5;
};
GreatHexMetrics GreatMetrics(int hexSize);

// Width of a small hex, Round(H * sin 60).
int SmallWidth(int hexSize);

// 1 when screen column `column` (0 at the origin column topX) shows the
// next row down: with an even origin column the odd screen columns stand
// half a row lower, so they start one great hex further down.  The world's
// width is even, so a column keeps its parity across the wrap.
constexpr int ColumnShift(int topX, int column) {
  return topX % 2 == 0 && column % 2 != 0 ? 1 : 0;
}

// Screen cell (column, row) of great hex (hexX, hexY) under scroll origin
// (topX, topY); hexX and hexY may lie outside the world and are wrapped.
struct ScreenCell {
  int Column, Row;
};
ScreenCell PlaceGreatHex(const model::World& w, int topX, int topY, int hexX, int hexY);

// Centre of great hex (hexX, hexY) in window coordinates.
Point GreatHexCentre(const model::World& w, int hexSize, int topX, int topY, int hexX, int hexY);

// Offset of the centre of small hex n (1..48) from its great hex's centre; a
// number outside 1..48 gives (0, 0).
Point SmallHexOffset(int hexSize, int n);

// Screen point of the centre of small hex n of great hex (hexX, hexY) under
// scroll origin (topX, topY): where it is drawn and where a click hits it.
Point SmallHexCenter(const model::World& w, int hexSize, int topX, int topY, int hexX, int hexY,
                     int n);

// The window test of screen cell (column, row): the great hex's top and
// bottom sides lie inside the map window.
bool CellInWindow(int hexSize, int column, int row);

// The window test of great hex (gx, gy) under scroll origin (topX, topY).
bool CheckHexRange(const model::World& w, int hexSize, int topX, int topY, int gx, int gy);

}  // namespace geometry
