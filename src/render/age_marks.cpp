#include "render/age_marks.h"

#include <array>

#include "geometry/hex_layout.h"
#include "graph/graph.h"
#include "platform/surface.h"
#include "render/hex_outline.h"
#include "render/small_metrics.h"

namespace render {

namespace {

constexpr int White = 15;

// The pixels of a small hex's outline relative to its centre, drawn once
// per size on a scratch surface of their own.
const std::vector<geometry::Point>& OutlinePixels(int hexSize) {
  thread_local std::array<std::vector<geometry::Point>, 256> cache;
  std::vector<geometry::Point>& pixels = cache[static_cast<uint8_t>(hexSize)];
  if (!pixels.empty()) return pixels;
  const int half = hexSize + 2;
  platform::Surface scratch(2 * half + 1, 2 * half + 1);
  {
    graph::ContextScope scope(scratch.View());
    graph::SetLineStyle(graph::SolidLn, 0, graph::NormWidth);
    DrawHex(hexSize, half, half, White);
  }
  for (int y = 0; y < scratch.Height; ++y)
    for (int x = 0; x < scratch.Width; ++x)
      if (scratch.At(x, y) == White) pixels.push_back({x - half, y - half});
  return pixels;
}

}  // namespace

std::vector<MarkDot> AgeMarkDots(int hexSize, AgeMark mark) {
  if (mark != AgeMark::Recent && mark != AgeMark::Old) return {};
  const int side = hexSize >= 16 ? 3 : 2;
  // From the top vertex down, above the owner letter and the symbols.
  const int top = -MetricsOf(hexSize).HS5 + 1;
  if (mark == AgeMark::Recent) return {{-side / 2, top, side}};
  return {{-side - 1, top, side}, {1, top, side}};
}

void DrawAgeMark(int hexSize, int x, int y, AgeMark mark) {
  if (mark == AgeMark::Ally) {
    // Only where the outline is white: a symbol or band that reaches the
    // outline stays over the frame.
    for (const geometry::Point& p : OutlinePixels(hexSize))
      if (graph::GetPixel(x + p.X, y + p.Y) == White)
        graph::PutPixel(x + p.X, y + p.Y, AllyFrameColour);
    return;
  }
  graph::SetFillColor(AgeDotColour);
  for (const MarkDot& d : AgeMarkDots(hexSize, mark))
    graph::Bar(x + d.X, y + d.Y, x + d.X + d.Side - 1, y + d.Y + d.Side - 1);
}

}  // namespace render
