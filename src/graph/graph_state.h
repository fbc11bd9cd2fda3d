#pragma once
// The graphics library's own state and the few helpers its drawing files
// share.  Coordinates here are absolute pixels of the target.

#include <cstdint>
#include <cstring>

#include "graph/graph.h"
#include "platform/framebuffer.h"

namespace graph::detail {

// A rectangle of screen pixels, both corners included.
struct Area {
  int X1, Y1, X2, Y2;
  bool Contains(long long x, long long y) const { return X1 <= x && x <= X2 && Y1 <= y && y <= Y2; }
};

struct State {
  int Color = 15;
  int FillColor = 15;
  FillPatternType FillPattern{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  int Thickness = NormWidth;
  Area ViewPort{0, 0, platform::FrameBuffer::Width - 1, platform::FrameBuffer::Height - 1};
  bool Clip = true;
  int Font = 0;
  int TextSize = 1;
  int JustifyH = LeftText;
  int JustifyV = TopText;
};

// The one state of the library; the hot drawing paths read it directly.
extern State TheState;
inline State& Current() {
  return TheState;
}

// The surface drawn on; a plain variable, since every drawing call reads it.
extern platform::SurfaceView TheTarget;
inline const platform::SurfaceView& Target() {
  return TheTarget;
}

inline Area Whole(const platform::SurfaceView& t) {
  return {0, 0, t.Width - 1, t.Height - 1};
}

// Where drawing may land: the viewport when clipping, else the whole target.
inline Area DrawArea() {
  if (TheState.Clip) return TheState.ViewPort;
  return Whole(TheTarget);
}

// Marks the target as changed, so that a backend presents the screen again.
inline void Touch() {
  ++*TheTarget.Generation;
}

inline bool IsSolid(const FillPatternType& p) {
  uint64_t bits;
  std::memcpy(&bits, p.data(), 8);
  return bits == ~uint64_t{0};
}

// The flood fill from seed (sx, sy), inside the area, up to the border colour
// edge; the seed lies in the area and is not of the border colour.
void Flood(int sx, int sy, uint8_t edge, const State& s, const Area& a);

// A solid line of one pixel's thickness between two screen points, limited
// to the area.
void ThinLine(long long x1, long long y1, long long x2, long long y2, uint8_t color,
              const Area& area);

// The line in the current thickness: extra copies beside it, perpendicular to
// its major axis.
void StyledLine(long long x1, long long y1, long long x2, long long y2, uint8_t color,
                int thickness, const Area& area);

}  // namespace graph::detail
