// Entering and leaving graphics mode, the palette, the viewport, colours and
// single pixels.

#include "graph/graph.h"

#include <algorithm>

#include "graph/graph_state.h"
#include "graph/graph_text.h"
#include "platform/machine.h"

namespace graph {

namespace detail {

constinit State TheState;

platform::FrameBuffer& TheScreen() {
  return platform::TheMachine().Graphics;
}

}  // namespace detail

using detail::Current;
using detail::Screen;

void InitGraph(int, int, std::string_view bgiPath) {
  // Only the VGA 640 x 480 x 16 mode exists here, so every request gets it.
  platform::TheMachine().Active = platform::Screen::Graphics;
  Screen().Palette = platform::FrameBuffer{}.Palette;
  Current() = detail::State{};
  detail::LoadFonts(bgiPath);
  ClearDevice();
}

void CloseGraph() {
  platform::TheMachine().Active = platform::Screen::Text;
  detail::Touch();
}

void SetPalette(int entry, int egaValue) {
  if (entry < 0 || entry > 15) return;
  Screen().Palette[entry] = static_cast<uint8_t>(egaValue & 63);
  detail::Touch();
}

int GetMaxX() {
  return platform::FrameBuffer::Width - 1;
}
int GetMaxY() {
  return platform::FrameBuffer::Height - 1;
}

void ClearDevice() {
  Screen().Pixels.fill(0);
  detail::Touch();
}

void SetViewPort(int x1, int y1, int x2, int y2, bool clip) {
  // A viewport that is empty or leaves the screen is refused; the old one stays.
  if (x1 < 0 || y1 < 0 || x2 > GetMaxX() || y2 > GetMaxY() || x1 > x2 || y1 > y2) return;
  Current().ViewPort = {x1, y1, x2, y2};
  Current().Clip = clip;
}

void ClearViewPort() {
  const detail::Area& v = Current().ViewPort;
  auto& pixels = Screen().Pixels;
  for (int y = v.Y1; y <= v.Y2; ++y) {
    auto row = pixels.begin() + y * platform::FrameBuffer::Width;
    std::fill(row + v.X1, row + v.X2 + 1, uint8_t{0});
  }
  detail::Touch();
}

void SetColor(int color) {
  Current().Color = color & 15;
}
int GetColor() {
  return Current().Color;
}

void PutPixel(int x, int y, int color) {
  const detail::State& s = Current();
  long long ax = x + 0LL + s.ViewPort.X1, ay = y + 0LL + s.ViewPort.Y1;
  const detail::Area a = detail::DrawArea();
  if (ax < a.X1 || ax > a.X2 || ay < a.Y1 || ay > a.Y2) return;
  Screen().At(static_cast<int>(ax), static_cast<int>(ay)) = static_cast<uint8_t>(color & 15);
  detail::Touch();
}

int GetPixel(int x, int y) {
  const detail::State& s = Current();
  long long ax = x + 0LL + s.ViewPort.X1, ay = y + 0LL + s.ViewPort.Y1;
  if (ax < 0 || ay < 0 || ax > GetMaxX() || ay > GetMaxY()) return 0;
  return Screen().At(static_cast<int>(ax), static_cast<int>(ay));
}

}  // namespace graph
