// Lines and rectangles: Bresenham lines that set the same pixels from
// either end, clipped once, then drawn in one tight loop.

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "graph/graph.h"
#include "graph/graph_state.h"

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
    long long q, r;
    if (Major <= Narrow) {
      const long long n = i * AMinor;
      q = n / Major, r = n % Major;
    } else {
      const __int128 n = static_cast<__int128>(i) * AMinor;
      q = static_cast<long long>(n / Major), r = static_cast<long long>(n % Major);
    }
    if (2 * r > Major || (2 * r == Major && RoundsUp(i))) ++q;
    return q;
  }

  // The error left after i steps at offset q: i * AMinor - q * Major.
  long long Remainder(long long i, long long q) const {
    if (Major <= Narrow) return i * AMinor - q * Major;
    return static_cast<long long>(static_cast<__int128>(i) * AMinor -
                                  static_cast<__int128>(q) * Major);
  }

  // Up to this many steps the products above fit 64 bits; only lines from
  // far beyond the screen need more.
  static constexpr long long Narrow = 0x7FFFFFFF;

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

// The walk of a line that lies wholly on the target, where every number but
// the pixel's address fits an int: the error is kept doubled,
// 2 * (i * AMinor - q * Major) - Major, so that a step moves on the minor
// axis when it passes zero, or reaches it with bias 1 (a half-way step that
// rounds up).
struct Stepper {
  uint8_t* P;
  int Error, Rise, Run;
  std::ptrdiff_t MajorStep, MinorStep;
  uint8_t Color;

  void Steps(int n, int bias) {
    for (; n > 0; --n) {
      Error += Rise;
      if (Error + bias > 0) {
        P += MinorStep;
        Error -= Run;
      }
      P += MajorStep;
      *P = Color;
    }
  }
};

// The same pixels as the clipped walk below, without its divisions.
void UnclippedLine(const platform::SurfaceView& t, int x1, int y1, int x2, int y2, uint8_t color) {
  if (y1 == y2) {
    const auto [left, right] = std::minmax(x1, x2);
    std::memset(t.Row(y1) + left, color, static_cast<std::size_t>(right - left + 1));
    return;
  }
  int dx = x2 - x1, dy = y2 - y1;
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  if (xMajor ? dx < 0 : dy < 0) {
    std::swap(x1, x2);
    std::swap(y1, y2);
    dx = -dx;
    dy = -dy;
  }
  const int major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
  const int sign = minor < 0 ? -1 : 1;
  const std::ptrdiff_t w = t.Width;
  Stepper s{.P = t.Row(y1) + x1,
            .Error = -major,
            .Rise = 2 * std::abs(minor),
            .Run = 2 * major,
            .MajorStep = xMajor ? 1 : w,
            .MinorStep = sign * (xMajor ? w : 1),
            .Color = color};
  *s.P = color;
  // Only an even length has half-way steps: those of the first half round
  // down, those of the second half up, the one at the middle as
  // Walk::RoundsUp says.
  if (major % 2) {
    s.Steps(major, 0);
  } else {
    const int half = major / 2;
    s.Steps(half - 1, 0);
    s.Steps(1, xMajor && minor < 0);
    s.Steps(half, 1);
  }
}

// The walk clipped to the area, for a line with an end outside it.
void ClippedLine(const platform::SurfaceView& t, long long x1, long long y1, long long x2,
                 long long y2, uint8_t color, const Area& area) {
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
  long long iLo = std::max(0LL, mLo - m0);
  long long iHi = std::min(walk.Major, mHi - m0);
  if (iLo > iHi) return;
  const long long qLo = walk.SMinor >= 0 ? nLo - n0 : n0 - nHi;
  const long long qHi = walk.SMinor >= 0 ? nHi - n0 : n0 - nLo;
  iLo = walk.FirstAtLeast(iLo, iHi, qLo);
  iHi = walk.FirstAtLeast(iLo, iHi, qHi + 1) - 1;
  if (iLo > iHi) return;

  const long long q = iLo == 0 ? 0 : walk.Offset(iLo);
  long long f = iLo == 0 ? 0 : walk.Remainder(iLo, q);
  const long long x = xMajor ? m0 + iLo : n0 + walk.SMinor * q;
  const long long y = xMajor ? n0 + walk.SMinor * q : m0 + iLo;
  uint8_t* p = t.Row(static_cast<int>(y)) + x;
  const long long majorStep = xMajor ? 1 : t.Width;
  const long long minorStep = walk.SMinor * (xMajor ? t.Width : 1);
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

// Most lines lie wholly inside; those are told apart where they are drawn,
// so that the common case costs no further call.
inline void Thin(const platform::SurfaceView& t, long long x1, long long y1, long long x2,
                 long long y2, uint8_t color, const Area& area) {
  if (area.Contains(x1, y1) && area.Contains(x2, y2)) {
    UnclippedLine(t, static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2),
                  static_cast<int>(y2), color);
  } else {
    ClippedLine(t, x1, y1, x2, y2, color, area);
  }
}

}  // namespace

void ThinLine(const platform::SurfaceView& t, long long x1, long long y1, long long x2,
              long long y2, uint8_t color, const Area& area) {
  Thin(t, x1, y1, x2, y2, color, area);
}

void StyledLine(const platform::SurfaceView& t, long long x1, long long y1, long long x2,
                long long y2, uint8_t color, int thickness, const Area& area) {
  const bool xMajor = std::llabs(x2 - x1) >= std::llabs(y2 - y1);
  // Thickness 3 adds a line on each side; our thickness 2 adds the one below
  // (or right of) the line.
  const int first = thickness >= 3 ? -1 : 0;
  const int last = thickness >= 2 ? 1 : 0;
  for (int k = first; k <= last; ++k) {
    if (xMajor) {
      Thin(t, x1, y1 + k, x2, y2 + k, color, area);
    } else {
      Thin(t, x1 + k, y1, x2 + k, y2, color, area);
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

int GetLineThickness() {
  return Current().Thickness;
}

void Line(int x1, int y1, int x2, int y2) {
  const Context& c = detail::Ctx();
  const detail::State& s = c.State;
  const long long ox = s.ViewPort.X1, oy = s.ViewPort.Y1;
  const auto color = static_cast<uint8_t>(s.Color);
  const detail::Area area = detail::DrawArea(c);
  if (s.Thickness == NormWidth) {
    detail::Thin(c.Target, x1 + ox, y1 + oy, x2 + ox, y2 + oy, color, area);
  } else {
    detail::StyledLine(c.Target, x1 + ox, y1 + oy, x2 + ox, y2 + oy, color, s.Thickness, area);
  }
  detail::Touch(c);
}

void Rectangle(int x1, int y1, int x2, int y2) {
  Line(x1, y1, x2, y1);
  Line(x2, y1, x2, y2);
  Line(x2, y2, x1, y2);
  Line(x1, y2, x1, y1);
}

}  // namespace graph
