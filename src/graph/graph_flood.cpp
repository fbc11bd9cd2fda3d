// The flood fill: a span fill over the runs of each row.

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#include "graph/graph_state.h"

namespace graph::detail {

namespace {

// While a fill runs, the pixels it has painted carry this bit, which no
// colour number has; so neither a pattern nor a fill colour equal to the
// border can make it stop early or run forever.  The bit is taken off at the
// end, over the rows and columns the fill reached.
constexpr uint8_t Painted = 0x80;

// The ends of runs in a row.  Pixels are looked at one by one: the border
// around a run has just been drawn, and single bytes are read back from the
// stores that wrote them at once, where wider reads would wait for them.
// In the long rows of a wide fill, past the first pixels, eight pixels are
// looked at a time.
template <bool Wide>
class Stops {
 public:
  explicit Stops(uint8_t edge) : edge_(edge), edges_(edge * Ones) {}

  // Whether the pixel stops the fill: the border colour, or painted by it.
  bool operator()(uint8_t p) const { return p == edge_ || p >= Painted; }

  // The first pixel in [x, end) that stops the fill, end if none.
  int First(const uint8_t* row, int x, int end) const {
    if constexpr (!Wide) {
      while (x < end && !(*this)(row[x])) ++x;
      return x;
    }
    for (const int bytes = x + Narrow; x < end && x < bytes; ++x) {
      if ((*this)(row[x])) return x;
    }
    for (; x + 8 <= end; x += 8) {
      if (const uint64_t m = StopBits(row + x)) return x + std::countr_zero(m) / 8;
    }
    while (x < end && !(*this)(row[x])) ++x;
    return x;
  }

  // The first pixel in [x, end) that does not stop it, end if none.
  int FirstOpen(const uint8_t* row, int x, int end) const {
    if constexpr (!Wide) {
      while (x < end && (*this)(row[x])) ++x;
      return x;
    }
    for (const int bytes = x + Narrow; x < end && x < bytes; ++x) {
      if (!(*this)(row[x])) return x;
    }
    for (; x + 8 <= end; x += 8) {
      if (const uint64_t m = ~StopBits(row + x) & High) return x + std::countr_zero(m) / 8;
    }
    while (x < end && (*this)(row[x])) ++x;
    return x;
  }

  // The last pixel in [begin, x] that stops it, begin - 1 if none.
  int Last(const uint8_t* row, int x, int begin) const {
    if constexpr (!Wide) {
      while (x >= begin && !(*this)(row[x])) --x;
      return x;
    }
    for (const int bytes = x - Narrow; x >= begin && x > bytes; --x) {
      if ((*this)(row[x])) return x;
    }
    for (; x - 7 >= begin; x -= 8) {
      if (const uint64_t m = StopBits(row + x - 7)) return x - 7 + (63 - std::countl_zero(m)) / 8;
    }
    while (x >= begin && !(*this)(row[x])) --x;
    return x;
  }

 private:
  static constexpr int Narrow = 16;
  static constexpr uint64_t Ones = 0x0101010101010101ULL;
  static constexpr uint64_t Low = 0x7F7F7F7F7F7F7F7FULL;
  static constexpr uint64_t High = 0x8080808080808080ULL;

  // The high bit of each of the eight pixels at p that stops the fill, the
  // first pixel in the lowest byte.
  static_assert(std::endian::native == std::endian::little,
                "the first of eight pixels read at once is the lowest byte");
  uint64_t StopBits(const uint8_t* p) const {
    uint64_t v;
    std::memcpy(&v, p, 8);
    const uint64_t d = v ^ edges_;
    // Exactly the bytes of d that are zero, without carries between them.
    const uint64_t zero = ~(((d & Low) + Low) | d | Low);
    return zero | (v & High);
  }

  uint8_t edge_;
  uint64_t edges_;
};

// Fills n >= 1 pixels; the runs inside small hexes are a few pixels long,
// so they are written as two overlapping stores instead of a call.
void PaintRun(uint8_t* p, int n, uint8_t value) {
  if (n >= 16) {
    std::memset(p, value, static_cast<std::size_t>(n));
  } else if (n >= 8) {
    const uint64_t word = value * 0x0101010101010101ULL;
    std::memcpy(p, &word, 8);
    std::memcpy(p + n - 8, &word, 8);
  } else if (n >= 4) {
    const uint32_t word = value * 0x01010101U;
    std::memcpy(p, &word, 4);
    std::memcpy(p + n - 4, &word, 4);
  } else {
    p[0] = value;
    p[n / 2] = value;
    p[n - 1] = value;
  }
}

// Every pixel outside the fill has the bit clear, so whole words may be
// cleared at once, even where they reach beyond the fill, as long as they
// stay in the row.
void ClearPainted(const platform::SurfaceView& t, const Area& reached) {
  constexpr uint64_t keep = 0x7F7F7F7F7F7F7F7FULL;
  const int wordsEnd = t.Width / 8 * 8;
  for (int y = reached.Y1; y <= reached.Y2; ++y) {
    uint8_t* row = t.Row(y);
    int x = reached.X1 / 8 * 8;
    for (; x <= reached.X2 && x < wordsEnd; x += 8) {
      uint64_t word;
      std::memcpy(&word, row + x, 8);
      word &= keep;
      std::memcpy(row + x, &word, 8);
    }
    for (; x <= reached.X2; ++x) row[x] &= 0x7F;
  }
}

// Paints a run in the fill colour and pattern, the pattern anchored to the
// screen: set bits in the fill colour, clear ones in the background colour 0,
// and every pixel with the given mark.
template <bool Solid>
struct Painter {
  uint8_t Color;
  FillPatternType Pattern;

  void operator()(uint8_t* row, int x1, int x2, int y, uint8_t mark) const {
    if constexpr (Solid) {
      PaintRun(row + x1, x2 - x1 + 1, Color | mark);
    } else {
      const uint8_t bits = Pattern[y & 7];
      for (int x = x1; x <= x2; ++x) row[x] = ((bits >> (7 - (x & 7))) & 1 ? Color : 0) | mark;
    }
  }
};

// The span fill: each row is walked once to each side of the runs found next
// to it, and the row a run came from is looked at again only where the new
// run reaches beyond the old one.  A run goes on into the next row at once;
// only its siblings wait on the stack.
template <bool Solid, bool Wide>
void SpanFill(Context& c, int sx, int sy, int left, int right, uint8_t edge, const Area& area) {
  // Copies, so that the pixel stores cannot be taken to change them and the
  // loops keep them in registers.
  const State& s = c.State;
  uint8_t* const pixels = c.Target.Pixels;
  const std::ptrdiff_t width = c.Target.Width;
  auto rowOf = [pixels, width](int y) { return pixels + y * width; };
  const Area a = area;
  const Painter<Solid> paint{static_cast<uint8_t>(s.FillColor), s.FillPattern};
  const Stops<Wide> stops(edge);
  Area reached{sx, sy, sx, sy};
  auto take = [&](uint8_t* row, int x1, int x2, int y) {
    paint(row, x1, x2, y, Painted);
    reached.X1 = std::min(reached.X1, x1), reached.X2 = std::max(reached.X2, x2);
    reached.Y1 = std::min(reached.Y1, y), reached.Y2 = std::max(reached.Y2, y);
  };
  auto leads = [&a](int y, int dy) { return y + dy >= a.Y1 && y + dy <= a.Y2; };
  SegmentStack& segments = c.Segments;
  segments.Reset();
  auto push = [&segments, &leads](int y, int x1, int x2, int dy) {
    if (leads(y, dy)) segments.Push({y, x1, x2, dy});
  };

  // The seed's own run left..right first, so that both neighbouring rows
  // start from all of it rather than from the seed alone.
  take(rowOf(sy), left, right, sy);
  push(sy, left, right, 1);
  push(sy, left, right, -1);
  while (!segments.Empty()) {
    Segment seg = segments.Pop();
    for (;;) {
      const int y = seg.Y + seg.Dy;
      uint8_t* const row = rowOf(y);
      // The first run reaching into the segment may begin left of it.
      int left = seg.X1;
      if (stops(row[left])) {
        left = stops.FirstOpen(row, seg.X1 + 1, seg.X2 + 1);
        if (left > seg.X2) break;
      } else {
        left = stops.Last(row, seg.X1 - 1, a.X1) + 1;
        if (left < seg.X1) push(y, left, seg.X1 - 1, -seg.Dy);
      }
      bool goesOn = false;
      Segment next{};
      for (;;) {
        const int right = stops.First(row, left + 1, a.X2 + 1) - 1;
        take(row, left, right, y);
        if (leads(y, seg.Dy)) {
          const Segment child{y, left, right, seg.Dy};
          if (goesOn) {
            segments.Push(child);
          } else {
            next = child;
            goesOn = true;
          }
        }
        if (right > seg.X2) push(y, seg.X2 + 1, right, -seg.Dy);
        left = stops.FirstOpen(row, right + 2, seg.X2 + 1);
        if (left > seg.X2) break;
      }
      if (!goesOn) break;
      seg = next;
    }
  }
  ClearPainted(c.Target, reached);
}

}  // namespace

void Flood(Context& c, int sx, int sy, uint8_t edge, const Area& a) {
  // The seed's run tells a wide fill, where reading words pays, from the
  // fills of small hexes, where it does not.
  const Stops<false> stops(edge);
  const uint8_t* const row = c.Target.Row(sy);
  const int left = stops.Last(row, sx - 1, a.X1) + 1;
  const int right = stops.First(row, sx + 1, a.X2 + 1) - 1;
  constexpr int WideRun = 32;
  const bool solid = IsSolid(c.State.FillPattern), wide = right - left + 1 >= WideRun;
  if (solid && wide) {
    SpanFill<true, true>(c, sx, sy, left, right, edge, a);
  } else if (solid) {
    SpanFill<true, false>(c, sx, sy, left, right, edge, a);
  } else if (wide) {
    SpanFill<false, true>(c, sx, sy, left, right, edge, a);
  } else {
    SpanFill<false, false>(c, sx, sy, left, right, edge, a);
  }
}

}  // namespace graph::detail
