#pragma once
// The graphics library's own state and the few helpers its drawing files
// share.  Coordinates here are absolute pixels of the target.

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "graph/graph.h"
#include "platform/framebuffer.h"
#include "platform/random.h"

namespace graph {

namespace detail {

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

// A run x1..x2 of row y, painted, whose neighbours in row y + dy are still to
// be looked at by a flood fill.
struct Segment {
  int Y, X1, X2, Dy;
};

// The flood fill's stack of segments, kept from fill to fill; it grows only
// when a fill needs more than any before it.
struct SegmentStack {
  std::vector<Segment> Store = std::vector<Segment>(256);
  Segment* Top = Store.data();

  void Reset() { Top = Store.data(); }
  bool Empty() const { return Top == Store.data(); }
  void Push(const Segment& s) {
    if (Top == Store.data() + Store.size()) {
      const std::size_t used = Store.size();
      Store.resize(2 * used);
      Top = Store.data() + used;
    }
    *Top++ = s;
  }
  Segment Pop() { return *--Top; }
};

struct Faces;
class LetterCache;

}  // namespace detail

// Everything one drawing thread changes as it draws: the target and the
// library's state, and what it keeps from call to call for speed.  Nothing
// in it is shared with another context, so two threads that draw each in
// their own never touch the same bytes.
class Context {
 public:
  explicit Context(const platform::SurfaceView& target);
  ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  detail::State State;
  platform::SurfaceView Target;
  // Above 0, no stamp copies anything (LineByLine).
  int LineByLine = 0;
  detail::SegmentStack Segments;
  // The faces, never changed once loaded, so that contexts share them and
  // their glyph stamps; null until the first text where none were loaded
  // (detail::FacesOf).  Where this context's letters lie, made on its first.
  std::shared_ptr<const detail::Faces> Fonts;
  std::unique_ptr<detail::LetterCache> Letters;
  // The random numbers of a picture of its own; none: the machine's.
  std::optional<platform::SplitMix64> Random;
};

namespace detail {

// The context the calling thread draws in: the screen's unless a
// ContextScope made another current.  Each drawing call reads it once.
extern constinit thread_local Context* CurrentContext;
inline Context& Ctx() {
  return *CurrentContext;
}
inline State& Current() {
  return Ctx().State;
}
inline const platform::SurfaceView& Target() {
  return Ctx().Target;
}

inline Area Whole(const platform::SurfaceView& t) {
  return {0, 0, t.Width - 1, t.Height - 1};
}

// Where drawing may land: the viewport when clipping, else the whole target.
inline Area DrawArea(const Context& c) {
  if (c.State.Clip) return c.State.ViewPort;
  return Whole(c.Target);
}

// Marks the target as changed, so that a backend presents the screen again.
inline void Touch(const Context& c) {
  ++*c.Target.Generation;
}

inline bool IsSolid(const FillPatternType& p) {
  uint64_t bits;
  std::memcpy(&bits, p.data(), 8);
  return bits == ~uint64_t{0};
}

// The flood fill from seed (sx, sy), inside the area, up to the border colour
// edge; the seed lies in the area and is not of the border colour.
void Flood(Context& c, int sx, int sy, uint8_t edge, const Area& a);

// A solid line of one pixel's thickness between two points of the target,
// limited to the area.
void ThinLine(const platform::SurfaceView& t, long long x1, long long y1, long long x2,
              long long y2, uint8_t color, const Area& area);

// The line in the current thickness: extra copies beside it, perpendicular to
// its major axis.
void StyledLine(const platform::SurfaceView& t, long long x1, long long y1, long long x2,
                long long y2, uint8_t color, int thickness, const Area& area);

}  // namespace detail

}  // namespace graph
