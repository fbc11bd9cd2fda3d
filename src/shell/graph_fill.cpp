// Filled areas: bars and the flood fill, in the fill colour and pattern.

#include <algorithm>
#include <vector>

#include "shell/graph.h"
#include "shell/graph_state.h"

namespace graph {

namespace detail {

namespace {

constexpr int W = platform::FrameBuffer::Width;
constexpr int H = platform::FrameBuffer::Height;

bool IsSolid(const FillPatternType& p) {
  return std::all_of(p.begin(), p.end(), [](uint8_t b) { return b == 0xFF; });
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

// The fill marks what it has done in a stamp per pixel rather than by the
// colour it leaves, so that patterns and a fill colour equal to the border
// cannot make it stop early or run forever.  One stamp value per call.
struct FillMemory {
  std::vector<uint16_t> Stamps = std::vector<uint16_t>(W * H, 0);
  uint16_t Stamp = 0;
  struct Seed {
    int X, Y;
  };
  std::vector<Seed> Stack;

  void NextStamp() {
    if (++Stamp == 0) {
      std::fill(Stamps.begin(), Stamps.end(), 0);
      Stamp = 1;
    }
  }
};

FillMemory& Memory() {
  static FillMemory memory;
  return memory;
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
  const uint8_t* pixels = detail::Screen().Pixels.data();
  if (pixels[sy * detail::W + sx] == edge) return;

  auto& m = detail::Memory();
  m.NextStamp();
  uint16_t* stamps = m.Stamps.data();
  const uint16_t stamp = m.Stamp;
  const bool solid = detail::IsSolid(s.FillPattern);
  auto open = [&](int i) { return pixels[i] != edge && stamps[i] != stamp; };

  // Span fill: widen each seed to the run of its row, paint it, and leave one
  // seed for every open run in the rows above and below.
  m.Stack.clear();
  m.Stack.push_back({static_cast<int>(sx), static_cast<int>(sy)});
  while (!m.Stack.empty()) {
    const auto [px, py] = m.Stack.back();
    m.Stack.pop_back();
    const int base = py * detail::W;
    if (!open(base + px)) continue;
    int left = px, right = px;
    while (left > a.X1 && open(base + left - 1)) --left;
    while (right < a.X2 && open(base + right + 1)) ++right;
    detail::FillSpan(left, right, py, s, solid);
    std::fill(stamps + base + left, stamps + base + right + 1, stamp);
    for (int ny : {py - 1, py + 1}) {
      if (ny < a.Y1 || ny > a.Y2) continue;
      const int row = ny * detail::W;
      for (int i = left; i <= right; ++i) {
        if (!open(row + i)) continue;
        m.Stack.push_back({i, ny});
        while (i < right && open(row + i + 1)) ++i;
      }
    }
  }
  detail::Touch();
}

}  // namespace graph
