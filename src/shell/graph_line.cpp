// Lines and rectangles: Bresenham lines that set the same pixels from
// either end, clipped once, then drawn in one tight loop.

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "shell/graph.h"
#include "shell/graph_state.h"

namespace graph {

namespace detail {

namespace {

// The minor-axis offsets of one line, walked along its major axis from the
// end with the smaller major coordinate.
struct Walk {
  long long Major;   // steps along the major axis, >= 0
  long long AMinor;  // |minor extent|, <= Major
  int SMinor;        // direction of the minor axis: -1, 0 or 1
  bool MiddleUp;     // how a half-way step at the very middle rounds

  // A step that lands exactly half-way rounds towards the nearer end; at the
  // very middle a mostly horizontal line takes the upper pixel, a mostly
  // vertical one the pixel towards its upper end.  So the pixels do not depend
  // on the drawing direction, and left-right mirrored lines set mirrored
  // pixels.
  bool RoundsUp(long long i) const { return 2 * i > Major || (2 * i == Major && MiddleUp); }

  // Offset along the minor axis after i steps: round(i * AMinor / Major).
  long long Offset(long long i) const {
    if (Major == 0) return 0;
    __int128 n = static_cast<__int128>(i) * AMinor;
    auto q = static_cast<long long>(n / Major);
    auto r = static_cast<long long>(n % Major);
    if (2 * r > Major || (2 * r == Major && RoundsUp(i))) ++q;
    return q;
  }

  // The first step in [lo, hi] whose offset is at least q (hi + 1 if none).
  long long FirstAtLeast(long long lo, long long hi, long long q) const {
    long long end = hi + 1;
    while (lo < end) {
      long long mid = lo + (end - lo) / 2;
      if (Offset(mid) >= q) {
        end = mid;
      } else {
        lo = mid + 1;
      }
    }
    return lo;
  }
};

}  // namespace

void ThinLine(long long x1, long long y1, long long x2, long long y2, uint8_t color,
              const Area& area) {
  long long dx = x2 - x1, dy = y2 - y1;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  if (xMajor ? dx < 0 : dy < 0) {
    std::swap(x1, x2);
    std::swap(y1, y2);
    dx = -dx;
    dy = -dy;
  }
  const long long minor = xMajor ? dy : dx;
  const Walk walk{xMajor ? dx : dy, std::llabs(minor), minor < 0 ? -1 : (minor > 0 ? 1 : 0),
                  xMajor && minor < 0};
  const long long m0 = xMajor ? x1 : y1, n0 = xMajor ? y1 : x1;
  const long long mLo = xMajor ? area.X1 : area.Y1, mHi = xMajor ? area.X2 : area.Y2;
  const long long nLo = xMajor ? area.Y1 : area.X1, nHi = xMajor ? area.Y2 : area.X2;

  // Clip: the steps whose major coordinate lies in the area, then those whose
  // minor coordinate does (the offset only grows along the walk).
  // A line whose ends both lie inside needs neither (the usual case).
  long long iLo = 0, iHi = walk.Major;
  if (!area.Contains(x1, y1) || !area.Contains(x2, y2)) {
    iLo = std::max(0LL, mLo - m0);
    iHi = std::min(walk.Major, mHi - m0);
    if (iLo > iHi) return;
    const long long qLo = walk.SMinor >= 0 ? nLo - n0 : n0 - nHi;
    const long long qHi = walk.SMinor >= 0 ? nHi - n0 : n0 - nLo;
    iLo = walk.FirstAtLeast(iLo, iHi, qLo);
    iHi = walk.FirstAtLeast(iLo, iHi, qHi + 1) - 1;
    if (iLo > iHi) return;
  }

  constexpr long long W = platform::FrameBuffer::Width;
  const long long q = iLo == 0 ? 0 : walk.Offset(iLo);
  auto f = iLo == 0 ? 0
                    : static_cast<long long>(static_cast<__int128>(iLo) * walk.AMinor -
                                             static_cast<__int128>(q) * walk.Major);
  const long long x = xMajor ? m0 + iLo : n0 + walk.SMinor * q;
  const long long y = xMajor ? n0 + walk.SMinor * q : m0 + iLo;
  uint8_t* p = Screen().Pixels.data() + y * W + x;
  const long long majorStep = xMajor ? 1 : W;
  const long long minorStep = walk.SMinor * (xMajor ? W : 1);
  for (long long i = iLo;; ++i) {
    *p = color;
    if (i == iHi) break;
    f += walk.AMinor;
    if (2 * f > walk.Major || (2 * f == walk.Major && walk.RoundsUp(i + 1))) {
      p += minorStep;
      f -= walk.Major;
    }
    p += majorStep;
  }
}

void StyledLine(long long x1, long long y1, long long x2, long long y2, uint8_t color,
                int thickness, const Area& area) {
  const bool xMajor = std::llabs(x2 - x1) >= std::llabs(y2 - y1);
  // Thickness 3 adds a line on each side; our thickness 2 adds the one below
  // (or right of) the line.
  const int first = thickness >= 3 ? -1 : 0;
  const int last = thickness >= 2 ? 1 : 0;
  for (int k = first; k <= last; ++k) {
    if (xMajor) {
      ThinLine(x1, y1 + k, x2, y2 + k, color, area);
    } else {
      ThinLine(x1 + k, y1, x2 + k, y2, color, area);
    }
  }
}

}  // namespace detail

using detail::Current;

void SetLineStyle(int, unsigned, int thickness) {
  // Every line is solid; a thickness we cannot draw keeps the style in force.
  if (thickness < NormWidth || thickness > ThickWidth) return;
  Current().Thickness = thickness;
}

void Line(int x1, int y1, int x2, int y2) {
  const detail::State& s = Current();
  const long long ox = s.ViewPort.X1, oy = s.ViewPort.Y1;
  const auto color = static_cast<uint8_t>(s.Color);
  if (s.Thickness == NormWidth) {
    detail::ThinLine(x1 + ox, y1 + oy, x2 + ox, y2 + oy, color, detail::DrawArea());
  } else {
    detail::StyledLine(x1 + ox, y1 + oy, x2 + ox, y2 + oy, color, s.Thickness, detail::DrawArea());
  }
  detail::Touch();
}

void Rectangle(int x1, int y1, int x2, int y2) {
  Line(x1, y1, x2, y1);
  Line(x2, y1, x2, y2);
  Line(x2, y2, x1, y2);
  Line(x1, y2, x1, y1);
}

}  // namespace graph
