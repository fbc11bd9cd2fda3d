/*
 * Works out the vertices of hexes from a size and a centre and joins them with lines of the
 * graphics library. The small-hex functions all take their vertices from CornersOf, so a single
 * side lies exactly on the full outline. The two flat-topped hexagons have sizes of their own.
 */
#include "render/hex_outline.h"

#include "geometry/hex_layout.h"
#include "graph/graph.h"
#include "render/small_metrics.h"

namespace render {

namespace {

void Line(geometry::Point a, geometry::Point b) {
  graph::Line(a.X, a.Y, b.X, b.Y);
}

}  // namespace

// Right is counted from Left, and Lower and Bottom from Top, rather than mirrored about the
// centre.
SmallCorners CornersOf(int hexSize, int x, int y) {
  const geometry::SmallHexMetrics& m = MetricsOf(hexSize);
  const int top = y - m.HS5;
  return {x - m.HS2, x - m.HS2 + m.HS1, top, y - m.HS4, top + m.HS3, top + m.HS0};
}

// Sides run clockwise from the lower left: 1 is the left one, 4 the right one. Any number outside
// 0..4 gives side 5, so the range is the caller's to check.
std::array<geometry::Point, 2> SideEnds(int hexSize, int x, int y, int side) {
  const SmallCorners c = CornersOf(hexSize, x, y);
  switch (side) {
    case 0:
      return {{{c.Left, c.Lower}, {x, c.Bottom}}};
    case 1:
      return {{{c.Left, c.Upper}, {c.Left, c.Lower}}};
    case 2:
      return {{{x, c.Top}, {c.Left, c.Upper}}};
    case 3:
      return {{{x, c.Top}, {c.Right, c.Upper}}};
    case 4:
      return {{{c.Right, c.Upper}, {c.Right, c.Lower}}};
    default:
      return {{{c.Right, c.Lower}, {x, c.Bottom}}};
  }
}

void DrawHex(int hexSize, int x, int y, int color) {
  graph::SetColor(color);
  const SmallCorners c = CornersOf(hexSize, x, y);
  graph::Line(x, c.Top, c.Left, c.Upper);
  graph::Line(x, c.Top, c.Right, c.Upper);
  graph::Line(c.Left, c.Upper, c.Left, c.Lower);
  graph::Line(c.Right, c.Upper, c.Right, c.Lower);
  graph::Line(c.Left, c.Lower, x, c.Bottom);
  graph::Line(c.Right, c.Lower, x, c.Bottom);
}

// A side outside 0..5 draws nothing, but the colour is set all the same.
void DrawHexSide(int hexSize, int x, int y, int side, int color) {
  graph::SetColor(color);
  if (side < 0 || side > 5) return;
  const std::array<geometry::Point, 2> ends = SideEnds(hexSize, x, y, side);
  Line(ends[0], ends[1]);
}

// Size 16 puts the side vertices 8 columns from the centre and the others 4.
void DrawGHex(int hexSize, int x, int y, int color) {
  graph::SetColor(color);
  const int hs2 = geometry::SmallWidth(hexSize) / 2;
  const int hs4 = hexSize / 4;
  const int hs5 = hexSize / 2;
  const geometry::Point left{x - hs5, y}, upperLeft{x - hs4, y - hs2}, upperRight{x + hs4, y - hs2},
      right{x + hs5, y}, lowerRight{x + hs4, y + hs2}, lowerLeft{x - hs4, y + hs2};
  Line(left, lowerLeft);
  Line(left, upperLeft);
  Line(lowerLeft, lowerRight);
  Line(upperLeft, upperRight);
  Line(lowerRight, right);
  Line(upperRight, right);
}

void StrokeGreatHex(int hexSize, int x, int y) {
  const geometry::GreatHexMetrics g = geometry::GreatMetrics(hexSize);
  graph::Line(x - g.HS5, y, x - g.HS4, y + g.HS2);
  graph::Line(x - g.HS5, y, x - g.HS4, y - g.HS2);
  graph::Line(x - g.HS4, y + g.HS2, x + g.HS4, y + g.HS2);
  graph::Line(x - g.HS4, y - g.HS2, x + g.HS4, y - g.HS2);
  graph::Line(x + g.HS4, y + g.HS2, x + g.HS5, y);
  graph::Line(x + g.HS4, y - g.HS2, x + g.HS5, y);
}

}  // namespace render
