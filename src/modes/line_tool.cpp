#include "modes/line_tool.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "geometry/rounding.h"
#include "graph/graph.h"
#include "modes/notices.h"
#include "modes/redraw.h"
#include "render/map_window.h"
#include "render/screen_areas.h"
#include "shell/mouse.h"

namespace modes {

namespace {

// The change of the minor coordinate over distance pixels of the major one,
// for a line that changes by rise over run: the slope times the distance,
// rounded, halves to even.  Kept in whole numbers, as a floating slope can
// land an ulp beside an exact half and round it the wrong way.
int RoundedStep(int rise, int run, int distance) {
  return static_cast<int>(geometry::RoundRatio(static_cast<long>(rise) * distance, run));
}

}  // namespace

std::vector<geometry::Point> BandPixels(int x1, int y1, int x2, int y2) {
  std::vector<geometry::Point> pixels;
  if (x1 == x2 && y1 == y2) return pixels;
  // The points are put in order first, so that both directions take the
  // same pixels and a band drawn twice leaves no trace.
  if (std::abs(x2 - x1) > std::abs(y2 - y1)) {
    if (x1 > x2) std::swap(x1, x2), std::swap(y1, y2);
    for (int x = x1; x <= x2; ++x)
      pixels.push_back({x, y1 + RoundedStep(y2 - y1, x2 - x1, x - x1)});
  } else {
    if (y1 > y2) std::swap(x1, x2), std::swap(y1, y2);
    for (int y = y1; y <= y2; ++y)
      pixels.push_back({x1 + RoundedStep(x2 - x1, y2 - y1, y - y1), y});
  }
  return pixels;
}

void Line(int x1, int y1, int x2, int y2) {
  for (const geometry::Point& p : BandPixels(x1, y1, x2, y2)) {
    graph::PutPixel(p.X, p.Y, 15 - graph::GetPixel(p.X, p.Y));
  }
}

void MoveBand(int x1, int y1, int& x2, int& y2) {
  const int x = mouse::MouseX(), y = mouse::MouseY();
  if (x == x2 && y == y2) return;
  mouse::MouseOff();
  Line(x1, y1, x2, y2);  // erases the band drawn last
  x2 = x, y2 = y;
  Line(x1, y1, x2, y2);
  mouse::MouseOn();
}

std::vector<geometry::Point> LineSamples(int hexSize, int x1, int y1, int x2, int y2) {
  std::vector<geometry::Point> samples;
  if (x1 == x2 && y1 == y2) return samples;
  const int stepX = geometry::SmallWidth(hexSize) / 2;
  const int stepY = (3 * hexSize) / 4 + 1;
  // The axis is chosen by whole sampling steps, before the points are put
  // in order; C++ division truncates toward zero as the rule wants.
  if (std::abs((x2 - x1) / stepX) > std::abs((y2 - y1) / stepY)) {
    if (x1 > x2) std::swap(x1, x2), std::swap(y1, y2);
    for (int i = 0; i <= (x2 - x1) / stepX; ++i) {
      samples.push_back({x1 + i * stepX, y1 + RoundedStep(y2 - y1, x2 - x1, i * stepX)});
    }
  } else {
    if (y1 > y2) std::swap(x1, x2), std::swap(y1, y2);
    // Two points on one pixel row come here only when they are closer than
    // a step: slope 0, and the start point is the only sample.
    const int rise = y1 == y2 ? 0 : x2 - x1, run = y1 == y2 ? 1 : y2 - y1;
    for (int i = 0; i <= (y2 - y1) / stepY; ++i) {
      samples.push_back({x1 + RoundedStep(rise, run, i * stepY), y1 + i * stepY});
    }
  }
  return samples;
}

void PaintLine(const model::World& w, const MapView& v, int x1, int y1, int x2, int y2,
               const HexPainter& paint) {
  const std::vector<geometry::Point> samples = LineSamples(v.Size(), x1, y1, x2, y2);
  if (samples.empty()) return;
  HexHit last;
  for (const geometry::Point& p : samples) {
    const HexHit hit = ProbeHex(w, v, p.X, p.Y);
    if (!hit || hit == last) continue;
    paint(WrappedHex(w, hit));
    last = hit;
  }
  render::DrawRaster(w, v.Size());
}

ArmedTool LineArmed(std::optional<render::ToolButton> button) {
  return {.Key = 'L', .Waits = notice::LineWaits, .Button = button};
}

void DrawLine(const model::World& w, const MapView& v, const HexPainter& paint,
              const ArmedTool& armed) {
  int x1, y1;
  if (!WaitForPress(x1, y1, armed) || !HitTestUnwrapped(w, v, x1, y1)) return;

  // The band and the pointer stay on the screen while the pointer is read,
  // so that a window showing the screen at any question shows both; the
  // band is redrawn only when the pointer has moved.
  int x2 = x1, y2 = y1;
  do {
    MoveBand(x1, y1, x2, y2);
  } while (mouse::MouseButton() != 0);
  mouse::MouseOff();
  Line(x1, y1, x2, y2);

  x2 = std::clamp(x2, render::LineEndLimits.X1, render::LineEndLimits.X2);
  y2 = std::clamp(y2, render::LineEndLimits.Y1, render::LineEndLimits.Y2);
  const bool ends = static_cast<bool>(HitTestUnwrapped(w, v, x2, y2));
  if (ends) PaintLine(w, v, x1, y1, x2, y2, paint);
  mouse::MouseOn();
  if (!ends) ShowNotice(notice::LineEndOutside);
}

}  // namespace modes
