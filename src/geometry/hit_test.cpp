#include "geometry/hit_test.h"

#include <cstdlib>

#include "geometry/hex_layout.h"
#include "geometry/rounding.h"

namespace geometry {

namespace {

// Height of a triangle of height `height` over a base of half length `half`,
// at distance d from its apex line: Round(height / half * (half - d)), taken
// exactly.  A base of no width (sizes 0 and 1) has no triangle.
int TriangleHeight(int height, int half, int d) {
  if (half <= 0) return 0;
  return static_cast<int>(RoundRatio(static_cast<long>(height) * (half - d), half));
}

bool Between(int lo, int v, int hi) {
  return lo <= v && v <= hi;
}

Point ScreenCentre(const model::World& w, int hexSize, int topX, int topY, int hexX, int hexY) {
  Point c = GreatHexCentre(w, hexSize, topX, topY, hexX, hexY);
  return {c.X + MapWindowLeft, c.Y + MapWindowTop};
}

// The flat-topped outline of the great hex, reaching a quarter size higher
// above its top side and half a size further out below its centre line, where
// its small hexes stand beyond the straight outline.
bool InGreatCatchArea(int hexSize, Point c, int px, int py) {
  GreatHexMetrics g = GreatMetrics(hexSize);
  int h = static_cast<uint8_t>(hexSize);
  if (!Between(c.Y - g.HS2 - (h >> 2), py, c.Y + g.HS2)) return false;
  if (Between(c.X - g.HS4, px, c.X + g.HS4)) return true;
  if (py < c.Y - g.HS2) return false;
  int t = TriangleHeight(g.HS4, g.HS2, std::abs(py - c.Y));
  int e = py > c.Y ? h >> 1 : 0;
  return Between(c.X - g.HS4 - t - e, px, c.X - g.HS4) ||
         Between(c.X + g.HS4, px, c.X + g.HS4 + t + e);
}

}  // namespace

bool CheckSmallHex(int hexSize, int x, int y, int px, int py) {
  SmallHexMetrics m = SmallMetrics(hexSize);
  int left = x - m.HS2, right = x - m.HS2 + m.HS1;
  if (!Between(left, px, right)) return false;
  int top = y - m.HS4, bottom = y - m.HS4 + m.HS3;
  if (Between(top, py, bottom)) return true;
  int t = TriangleHeight(m.HS4, m.HS2, std::abs(px - x));
  return Between(top - t, py, top) || Between(bottom, py, bottom + t);
}

uint8_t CheckGreatHex(const model::World& w, int hexSize, int topX, int topY, int hexX, int hexY,
                      int px, int py) {
  if (w.MapXSize == 0 || w.MapYSize == 0) return 0;
  Point c = ScreenCentre(w, hexSize, topX, topY, hexX, hexY);
  if (!InGreatCatchArea(hexSize, c, px, py)) return 0;
  // Where catch areas overlap the higher number wins, so look from 48 down.
  for (int n = 48; n >= 1; --n) {
    Point o = SmallHexOffset(hexSize, n);
    if (CheckSmallHex(hexSize, c.X + o.X, c.Y + o.Y, px, py)) return static_cast<uint8_t>(n);
  }
  return 0;
}

uint8_t CheckHexSide(const model::World& w, int hexSize, int topX, int topY, int hexX, int hexY,
                     int hexNr, int mx, int my) {
  Point c = SmallHexCenter(w, hexSize, topX, topY, hexX, hexY, hexNr);
  int rx = mx - c.X, ry = my - c.Y;
  // The dividing lines have the slope s = HS4 / HS2; RY < s * RX is compared
  // as RY * HS2 < HS4 * RX, which keeps points on a line exactly on it.  With
  // no half width (sizes 0 and 1) every point off the centre line is W or E.
  SmallHexMetrics m = SmallMetrics(hexSize);
  long lhs = static_cast<long>(ry) * m.HS2, slope = static_cast<long>(m.HS4) * rx;
  if (rx < 0) {
    if (lhs < slope) return 3;
    if (lhs > -slope) return 1;
    return 2;
  }
  if (rx > 0) {
    if (lhs > slope) return 6;
    if (lhs < -slope) return 4;
    return 5;
  }
  return 0;
}

}  // namespace geometry
