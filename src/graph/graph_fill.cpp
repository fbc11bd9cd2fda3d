// Filled areas: bars and the flood fill, in the fill colour and pattern.

#include <algorithm>

#include "graph/graph.h"
#include "graph/graph_state.h"

namespace graph {

namespace detail {

namespace {

// Paints x1..x2 of row y; the pattern is anchored to the screen, set bits in
// the fill colour, clear ones in the background colour 0.
void FillSpan(const platform::SurfaceView& t, int x1, int x2, int y, const State& s, bool solid) {
  // Nothing is clipped here: the caller must pass x1..x2 and y already inside the target.
  uint8_t* row = t.Row(y);
  const auto color = static_cast<uint8_t>(s.FillColor);
  if (solid) {
    std::fill(row + x1, row + x2 + 1, color);
    return;
  }
  const uint8_t bits = s.FillPattern[y & 7];
  // The highest bit is the leftmost pixel of each group of eight: with bits 0xF0, x = 10 gives x &
  // 7 = 2, a shift by 5 and a set bit, while x = 12 gives a clear one.
  for (int x = x1; x <= x2; ++x) row[x] = (bits >> (7 - (x & 7))) & 1 ? color : 0;
}

}  // namespace

}  // namespace detail

using detail::Current;

void GetFillPattern(FillPatternType& pattern) {
  pattern = Current().FillPattern;
}

void SetFillPattern(const FillPatternType& pattern, int color) {
  Current().FillPattern = pattern;
  Current().FillColor = color & 15;
}

bool SolidFill() {
  return detail::IsSolid(detail::Current().FillPattern);
}

void SetFillColor(int color) {
  FillPatternType pattern;
  GetFillPattern(pattern);
  SetFillPattern(pattern, color);
}

// Corners may come in either order and both are included. With the viewport at (100, 50), Bar(10,
// 5, 3, 8) covers columns 103..110 and rows 55..58 before clipping. The sums are 64-bit, and only
// clipped values are narrowed to int.
void Bar(int x1, int y1, int x2, int y2) {
  const Context& c = detail::Ctx();
  const detail::State& s = c.State;
  const detail::Area a = detail::DrawArea(c);
  const long long ox = s.ViewPort.X1, oy = s.ViewPort.Y1;
  const long long left = std::max<long long>(std::min(x1, x2) + ox, a.X1);
  const long long right = std::min<long long>(std::max(x1, x2) + ox, a.X2);
  const long long top = std::max<long long>(std::min(y1, y2) + oy, a.Y1);
  const long long bottom = std::min<long long>(std::max(y1, y2) + oy, a.Y2);
  const bool solid = detail::IsSolid(s.FillPattern);
  // A bar wholly beside the area leaves left > right, which must stop the loop because FillSpan
  // expects a run that is not empty.
  for (long long y = top; y <= bottom && left <= right; ++y) {
    detail::FillSpan(c.Target, static_cast<int>(left), static_cast<int>(right), static_cast<int>(y),
                     s, solid);
  }
  detail::Touch(c);
}

void FloodFill(int x, int y, int border) {
  Context& c = detail::Ctx();
  const detail::State& s = c.State;
  const detail::Area a = detail::DrawArea(c);
  const long long sx = x + 0LL + s.ViewPort.X1, sy = y + 0LL + s.ViewPort.Y1;
  if (sx < a.X1 || sx > a.X2 || sy < a.Y1 || sy > a.Y2) return;
  const auto edge = static_cast<uint8_t>(border & 15);
  // Flood searches from sx - 1 and sx + 1 and never tests the seed itself, so a seed on the border
  // colour has to be turned away here.
  if (c.Target.Row(static_cast<int>(sy))[sx] == edge) return;

  // The area's edges bound the fill just as the border colour does.
  detail::Flood(c, static_cast<int>(sx), static_cast<int>(sy), edge, a);
  detail::Touch(c);
}

}  // namespace graph
