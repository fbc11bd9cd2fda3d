#pragma once
// Outlines: a small hex, one side of it, and a flat-topped hexagon.  Each
// sets the drawing colour and draws in the current line style, relative to
// the current viewport.

#include <array>

#include "geometry/hex_layout.h"

namespace render {

// The columns and rows of the six vertices of a small hex centred at (x, y):
// the top and bottom vertex on column x, the others on the left and right
// column, on the upper and lower row.  Plain numbers, so that they stay in
// registers however the calls fall.
struct SmallCorners {
  int Left, Right, Top, Upper, Lower, Bottom;
};
SmallCorners CornersOf(int hexSize, int x, int y);

// The two vertices that side k (0..5) of that small hex joins.
std::array<geometry::Point, 2> SideEnds(int hexSize, int x, int y, int side);

void DrawHex(int hexSize, int x, int y, int color);
void DrawHexSide(int hexSize, int x, int y, int side, int color);
void DrawGHex(int hexSize, int x, int y, int color);
// The outline of the great hex of small hexes of size hexSize around
// (x, y), as the map window's raster draws it, in the current colour.
void StrokeGreatHex(int hexSize, int x, int y);

}  // namespace render
