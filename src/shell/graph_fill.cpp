// Filled areas: bars and the flood fill, in the fill colour and pattern.

#include <algorithm>
#include <cstring>
#include <vector>

#include "shell/graph.h"
#include "shell/graph_state.h"

namespace graph {

namespace detail {

namespace {

constexpr int W = platform::FrameBuffer::Width;

bool IsSolid(const FillPatternType& p) {
  uint64_t bits;
  std::memcpy(&bits, p.data(), 8);
  return bits == ~uint64_t{0};
}

// Paints x1..x2 of row y; the pattern is anchored to the screen, set bits in
// the fill colour, clear ones in the background colour 0.
void FillSpan(int x1, int x2, int y, const State& s, bool solid) {
  uint8_t* row = Screen().Pixels.data() + y * W;
  const auto color = static_cast<uint8_t>(s.FillColor);
  if (solid) {
    std::fill(row + x1, row + x2 + 1, color);
    return;
  }
  const uint8_t bits = s.FillPattern[y & 7];
  for (int x = x1; x <= x2; ++x) row[x] = (bits >> (7 - (x & 7))) & 1 ? color : 0;
}

// While a fill runs, the pixels it has painted carry this bit, which no
// colour number has; so neither a pattern nor a fill colour equal to the
// border can make it stop early or run forever.  The bit is taken off at the
// end, over the rows and columns the fill reached.
constexpr uint8_t Painted = 0x80;

// A run x1..x2 of row y, painted, whose neighbours in row y + dy are still to
// be looked at.
struct Segment {
  int Y, X1, X2, Dy;
};

// The stack of segments, kept from fill to fill; it grows only when a fill
// needs more than any before it.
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

SegmentStack& Stack() {
  static SegmentStack stack;
  return stack;
}

// The span fill: each row is walked once to each side of the runs found next
// to it, and the row a run came from is looked at again only where the new
// run reaches beyond the old one.
template <bool Solid>
void SpanFill(int sx, int sy, uint8_t edge, const State& s, const Area& a) {
  uint8_t* const pixels = Screen().Pixels.data();
  const auto fill = static_cast<uint8_t>(s.FillColor | Painted);
  const FillPatternType pattern = s.FillPattern;
  auto open = [pixels, edge](int row, int x) {
    const uint8_t p = pixels[row + x];
    return p != edge && p < Painted;
  };
  auto paint = [pixels, fill, &pattern](int row, int x, int y) {
    if constexpr (Solid) {
      pixels[row + x] = fill;
    } else {
      pixels[row + x] = (pattern[y & 7] >> (7 - (x & 7))) & 1 ? fill : Painted;
    }
  };
  int minX = sx, maxX = sx, minY = sy, maxY = sy;

  SegmentStack& stack = Stack();
  stack.Reset();
  auto push = [&stack, &a](int y, int x1, int x2, int dy) {
    if (y + dy >= a.Y1 && y + dy <= a.Y2) stack.Push({y, x1, x2, dy});
  };
  push(sy, sx, sx, 1);
  push(sy + 1, sx, sx, -1);
  while (!stack.Empty()) {
    const Segment seg = stack.Pop();
    const int y = seg.Y + seg.Dy, row = y * W;
    minY = std::min(minY, y), maxY = std::max(maxY, y);
    int x = seg.X1;
    for (; x >= a.X1 && open(row, x); --x) paint(row, x, y);
    int left = x + 1;
    bool skip = x >= seg.X1;
    if (!skip) {
      minX = std::min(minX, left);
      if (left < seg.X1) push(y, left, seg.X1 - 1, -seg.Dy);
      x = seg.X1 + 1;
    }
    do {
      if (!skip) {
        for (; x <= a.X2 && open(row, x); ++x) paint(row, x, y);
        maxX = std::max(maxX, x - 1);
        push(y, left, x - 1, seg.Dy);
        if (x > seg.X2 + 1) push(y, seg.X2 + 1, x - 1, -seg.Dy);
      }
      skip = false;
      for (++x; x <= seg.X2 && !open(row, x); ++x) {
      }
      left = x;
    } while (x <= seg.X2);
  }

  // Every other pixel of the screen has the bit clear, so whole words may be
  // cleared at once, even where they reach beyond the fill.
  constexpr uint64_t keep = 0x7F7F7F7F7F7F7F7FULL;
  const int firstWord = minX / 8, lastWord = maxX / 8;
  for (int y = minY; y <= maxY; ++y) {
    uint8_t* row = pixels + y * W;
    for (int w = firstWord; w <= lastWord; ++w) {
      uint64_t word;
      std::memcpy(&word, row + 8 * w, 8);
      word &= keep;
      std::memcpy(row + 8 * w, &word, 8);
    }
  }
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

void Bar(int x1, int y1, int x2, int y2) {
  const detail::State& s = Current();
  const detail::Area a = detail::DrawArea();
  const long long ox = s.ViewPort.X1, oy = s.ViewPort.Y1;
  const long long left = std::max<long long>(std::min(x1, x2) + ox, a.X1);
  const long long right = std::min<long long>(std::max(x1, x2) + ox, a.X2);
  const long long top = std::max<long long>(std::min(y1, y2) + oy, a.Y1);
  const long long bottom = std::min<long long>(std::max(y1, y2) + oy, a.Y2);
  const bool solid = detail::IsSolid(s.FillPattern);
  for (long long y = top; y <= bottom && left <= right; ++y) {
    detail::FillSpan(static_cast<int>(left), static_cast<int>(right), static_cast<int>(y), s,
                     solid);
  }
  detail::Touch();
}

void FloodFill(int x, int y, int border) {
  const detail::State& s = Current();
  const detail::Area a = detail::DrawArea();
  const long long sx = x + 0LL + s.ViewPort.X1, sy = y + 0LL + s.ViewPort.Y1;
  if (sx < a.X1 || sx > a.X2 || sy < a.Y1 || sy > a.Y2) return;
  const auto edge = static_cast<uint8_t>(border & 15);
  if (detail::Screen().At(static_cast<int>(sx), static_cast<int>(sy)) == edge) return;

  if (detail::IsSolid(s.FillPattern)) {
    detail::SpanFill<true>(static_cast<int>(sx), static_cast<int>(sy), edge, s, a);
  } else {
    detail::SpanFill<false>(static_cast<int>(sx), static_cast<int>(sy), edge, s, a);
  }
  detail::Touch();
}

}  // namespace graph
