// Entering and leaving graphics mode, contexts, the target, the palette, the
// viewport, colours and single pixels.

#include "graph/graph.h"

#include <algorithm>
#include <cstdlib>

#include "graph/graph_state.h"
#include "graph/graph_text.h"
#include "platform/machine.h"

namespace graph {

namespace {

// The window's context; every thread starts in it.
Context TheScreen{ScreenTarget()};

}  // namespace

namespace detail {

// Every thread starts on the address of the same TheScreen, so threads that draw without a
// ContextScope of their own share one target, viewport and colour.
constinit thread_local Context* CurrentContext = &TheScreen;

}  // namespace detail

using detail::Current;
using detail::Target;

Context::Context(const platform::SurfaceView& target)
    : State{.ViewPort = detail::Whole(target)}, Target(target), Fonts(detail::LoadedFaces()) {}

Context::~Context() = default;

ContextScope::ContextScope(const platform::SurfaceView& target)
    : context_(std::make_unique<Context>(target)), previous_(detail::CurrentContext) {
  // The same seed for each new scope makes DrawingRandom repeat its sequence there, without
  // drawing on platform::Random.
  context_->Random.emplace(platform::StartingSeed);
  detail::CurrentContext = context_.get();
}

ContextScope::~ContextScope() {
  // The pointer goes back before the member context_ is destroyed, so it never points at a freed
  // context. Scopes must end on the thread that made them, in reverse order.
  detail::CurrentContext = previous_;
}

platform::SurfaceView ScreenTarget() {
  return platform::TheMachine().Graphics.View();
}

void InitGraph(int, int, std::string_view bgiPath) {
  // Only the VGA 640 x 480 x 16 mode exists here, so every request gets it.
  platform::TheMachine().Active = platform::Screen::Graphics;
  // The target comes first, because the palette write and ClearDevice both go through it.
  detail::Ctx().Target = ScreenTarget();
  *Target().Palette = platform::StandardPalette;
  Current() = detail::State{};
  LoadFonts(bgiPath);
  ClearDevice();
}

void CloseGraph() {
  platform::TheMachine().Active = platform::Screen::Text;
  ++platform::TheMachine().Graphics.Generation;
}

// An entry outside 0..15 is ignored; the value keeps its low six bits, so 100 is stored as 36.
void SetPalette(int entry, int egaValue) {
  if (entry < 0 || entry > 15) return;
  const Context& c = detail::Ctx();
  (*c.Target.Palette)[entry] = static_cast<uint8_t>(egaValue & 63);
  detail::Touch(c);
}

void SetProgramPalette() {
  SetPalette(12, 20);
  SetPalette(6, 48);
  SetPalette(4, 36);
}

std::string FontFolder() {
  const char* folder = std::getenv("BGIPATH");
  return folder ? folder : "";
}

// The old viewport and clip flag are lost here, while the colour stays; TargetScope is the way to
// get them back.
void SetTarget(const platform::SurfaceView& target) {
  Context& c = detail::Ctx();
  c.Target = target;
  c.State.ViewPort = detail::Whole(target);
  c.State.Clip = true;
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

// Restores into the context current at this moment, so a ContextScope opened inside must have
// ended before.
TargetScope::~TargetScope() {
  Context& c = detail::Ctx();
  c.Target = previous_;
  c.State.ViewPort = {viewPort_[0], viewPort_[1], viewPort_[2], viewPort_[3]};
  c.State.Clip = clip_;
}

int GetMaxX() {
  return Target().Width - 1;
}
int GetMaxY() {
  return Target().Height - 1;
}

void ClearDevice() {
  const Context& c = detail::Ctx();
  const platform::SurfaceView& t = c.Target;
  // Clears Width * Height bytes as one unbroken run, whatever the viewport is.
  std::fill_n(t.Pixels, static_cast<std::ptrdiff_t>(t.Width) * t.Height, uint8_t{0});
  detail::Touch(c);
}

void SetViewPort(int x1, int y1, int x2, int y2, bool clip) {
  // A viewport that is empty or leaves the target is refused; the old one stays.
  Context& c = detail::Ctx();
  // Both corners are inclusive: on a target 640 wide x2 may be at most 639, and x1 == x2 is a
  // viewport one pixel wide.
  if (x1 < 0 || y1 < 0 || x2 >= c.Target.Width || y2 >= c.Target.Height || x1 > x2 || y1 > y2)
    return;
  c.State.ViewPort = {x1, y1, x2, y2};
  c.State.Clip = clip;
}

void ClearViewPort() {
  const Context& c = detail::Ctx();
  const detail::Area& v = c.State.ViewPort;
  for (int y = v.Y1; y <= v.Y2; ++y)
    std::fill(c.Target.Row(y) + v.X1, c.Target.Row(y) + v.X2 + 1, 0);
  detail::Touch(c);
}

void SetColor(int color) {
  Current().Color = color & 15;
}
int GetColor() {
  return Current().Color;
}

void PutPixel(int x, int y, int color) {
  const Context& c = detail::Ctx();
  const detail::State& s = c.State;
  // Adding 0LL makes the sum long long, so a far-off x cannot overflow int before the bounds test.
  long long ax = x + 0LL + s.ViewPort.X1, ay = y + 0LL + s.ViewPort.Y1;
  if (!detail::DrawArea(c).Contains(ax, ay)) return;
  c.Target.Row(static_cast<int>(ay))[ax] = static_cast<uint8_t>(color & 15);
  detail::Touch(c);
}

int GetPixel(int x, int y) {
  const Context& c = detail::Ctx();
  const detail::State& s = c.State;
  long long ax = x + 0LL + s.ViewPort.X1, ay = y + 0LL + s.ViewPort.Y1;
  // Tested against the whole target, not the viewport: with X1 = 100, x = -5 reads column 95. Off
  // the target the result is 0, the same as a pixel of colour 0.
  if (!detail::Whole(c.Target).Contains(ax, ay)) return 0;
  return c.Target.Row(static_cast<int>(ay))[ax];
}

uint32_t DrawingRandom(uint32_t n) {
  Context& c = detail::Ctx();
  return c.Random ? c.Random->Below(n) : platform::Random(n);
}

}  // namespace graph
