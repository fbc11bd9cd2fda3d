// Entering and leaving graphics mode, the target, the palette, the viewport,
// colours and single pixels.

#include "graph/graph.h"

#include <algorithm>

#include "graph/graph_state.h"
#include "graph/graph_text.h"
#include "platform/machine.h"

namespace graph {

namespace detail {

constinit State TheState;
platform::SurfaceView TheTarget = ScreenTarget();

}  // namespace detail

using detail::Current;
using detail::Target;

platform::SurfaceView ScreenTarget() {
  return platform::TheMachine().Graphics.View();
}

void InitGraph(int, int, std::string_view bgiPath) {
  // Only the VGA 640 x 480 x 16 mode exists here, so every request gets it.
  platform::TheMachine().Active = platform::Screen::Graphics;
  detail::TheTarget = ScreenTarget();
  *Target().Palette = platform::StandardPalette;
  Current() = detail::State{};
  detail::LoadFonts(bgiPath);
  ClearDevice();
}

void CloseGraph() {
  platform::TheMachine().Active = platform::Screen::Text;
  ++platform::TheMachine().Graphics.Generation;
}

void SetPalette(int entry, int egaValue) {
  if (entry < 0 || entry > 15) return;
  (*Target().Palette)[entry] = static_cast<uint8_t>(egaValue & 63);
  detail::Touch();
}

void SetTarget(const platform::SurfaceView& target) {
  detail::TheTarget = target;
  Current().ViewPort = detail::Whole(target);
  Current().Clip = true;
}

platform::SurfaceView GetTarget() {
  return Target();
}

TargetScope::TargetScope(const platform::SurfaceView& target)
    : previous_(Target()),
      viewPort_{Current().ViewPort.X1, Current().ViewPort.Y1, Current().ViewPort.X2,
                Current().ViewPort.Y2},
      clip_(Current().Clip) {
  SetTarget(target);
}

TargetScope::~TargetScope() {
  detail::TheTarget = previous_;
  Current().ViewPort = {viewPort_[0], viewPort_[1], viewPort_[2], viewPort_[3]};
  Current().Clip = clip_;
}

int GetMaxX() {
  return Target().Width - 1;
}
int GetMaxY() {
  return Target().Height - 1;
}

void ClearDevice() {
  const platform::SurfaceView& t = Target();
  std::fill_n(t.Pixels, static_cast<std::ptrdiff_t>(t.Width) * t.Height, uint8_t{0});
  detail::Touch();
}

void SetViewPort(int x1, int y1, int x2, int y2, bool clip) {
  // A viewport that is empty or leaves the target is refused; the old one stays.
  if (x1 < 0 || y1 < 0 || x2 > GetMaxX() || y2 > GetMaxY() || x1 > x2 || y1 > y2) return;
  Current().ViewPort = {x1, y1, x2, y2};
  Current().Clip = clip;
}

void ClearViewPort() {
  const detail::Area& v = Current().ViewPort;
  for (int y = v.Y1; y <= v.Y2; ++y)
    std::fill(Target().Row(y) + v.X1, Target().Row(y) + v.X2 + 1, 0);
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
  if (!detail::DrawArea().Contains(ax, ay)) return;
  Target().Row(static_cast<int>(ay))[ax] = static_cast<uint8_t>(color & 15);
  detail::Touch();
}

int GetPixel(int x, int y) {
  const detail::State& s = Current();
  long long ax = x + 0LL + s.ViewPort.X1, ay = y + 0LL + s.ViewPort.Y1;
  if (!detail::Whole(Target()).Contains(ax, ay)) return 0;
  return Target().Row(static_cast<int>(ay))[ax];
}

}  // namespace graph
