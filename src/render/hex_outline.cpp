#include "render/hex_outline.h"

#include "geometry/hex_layout.h"
#include "render/small_metrics.h"
#include "shell/graph.h"

namespace render {

namespace {

// The six vertices of a small hex centred at (x, y).
struct SmallVertices {
  geometry::Point Top, UpperLeft, UpperRight, LowerLeft, LowerRight, Bottom;
};

SmallVertices Vertices(int hexSize, int x, int y) {
  const geometry::SmallHexMetrics& m = MetricsOf(hexSize);
  const int left = x - m.HS2;
  const int right = x - m.HS2 + m.HS1;
  const int upper = y - m.HS4;
  const int lower = y - m.HS5 + m.HS3;
  return {{x, y - m.HS5}, {left, upper},  {right, upper},
          {left, lower},  {right, lower}, {x, y - m.HS5 + m.HS0}};
}

void Line(geometry::Point a, geometry::Point b) {
  graph::Line(a.X, a.Y, b.X, b.Y);
}

}  // namespace

void DrawHex(int hexSize, int x, int y, int color) {
  graph::SetColor(color);
  const SmallVertices v = Vertices(hexSize, x, y);
  Line(v.Top, v.UpperLeft);
  Line(v.Top, v.UpperRight);
  Line(v.UpperLeft, v.LowerLeft);
  Line(v.UpperRight, v.LowerRight);
  Line(v.LowerLeft, v.Bottom);
  Line(v.LowerRight, v.Bottom);
}

void DrawHexSide(int hexSize, int x, int y, int side, int color) {
  graph::SetColor(color);
  const SmallVertices v = Vertices(hexSize, x, y);
  switch (side) {
    case 0:
      Line(v.LowerLeft, v.Bottom);
      break;
    case 1:
      Line(v.UpperLeft, v.LowerLeft);
      break;
    case 2:
      Line(v.Top, v.UpperLeft);
      break;
    case 3:
      Line(v.Top, v.UpperRight);
      break;
    case 4:
      Line(v.UpperRight, v.LowerRight);
      break;
    case 5:
      Line(v.LowerRight, v.Bottom);
      break;
    default:
      break;
  }
}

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

}  // namespace render
