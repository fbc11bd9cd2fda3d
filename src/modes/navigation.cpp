#include "modes/navigation.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "geometry/hit_test.h"
#include "geometry/rounding.h"
#include "geometry/wrap.h"
#include "graph/graph.h"
#include "model/number_input.h"
#include "modes/coordinate_question.h"
#include "modes/legend.h"
#include "modes/notices.h"
#include "platform/machine.h"
#include "render/labels.h"
#include "render/map_window.h"
#include "render/screen_areas.h"
#include "render/screens.h"
#include "shell/console.h"
#include "shell/graphics.h"
#include "shell/mouse.h"

namespace modes {

namespace {

// A column or row one on or one back, wrapped into 1..size.
uint8_t Next(int v, int size) {
  return static_cast<uint8_t>(geometry::Wrap(v + 1, size));
}
uint8_t Prev(int v, int size) {
  return static_cast<uint8_t>(geometry::Wrap(v - 1, size));
}

}  // namespace

int CompassSector(int mx, int my) {
  const int rx = mx - render::CompassCentre.X;
  const int ry = my - render::CompassCentre.Y;
  const long distance =
      geometry::RoundHalfEven(std::sqrt(static_cast<long double>(rx * rx + ry * ry)));
  if (distance < 16 || distance > 44) return -1;
  // On the horizontal line the angle is 0 or pi; pi counts as a hair below
  // 180 degrees, so left of the centre is up-left, not down-left.
  if (ry == 0) return rx > 0 ? UpRight : UpLeft;
  long double r;
  if (rx == 0) {
    r = ry < 0 ? geometry::Pi / 2 : 3 * geometry::Pi / 2;  // up on the screen is pi / 2
  } else {
    r = std::fabs(std::atan(static_cast<long double>(ry) / rx));
    if (mx < render::CompassCentre.X) r = geometry::Pi - r;
    if (my > render::CompassCentre.Y) r = 2 * geometry::Pi - r;
  }
  return std::min(static_cast<int>(r * 3 / geometry::Pi), DownRight);
}

int ScrollKeyDirection(char key) {
  switch (key) {
    case '9':
      return UpRight;
    case '8':
      return Up;
    case '7':
      return UpLeft;
    case '1':
      return DownLeft;
    case '2':
      return Down;
    case '3':
      return DownRight;
    default:
      return -1;
  }
}

void ScrollStep(const model::World& w, MapView& v, int direction) {
  const int xs = w.MapXSize, ys = w.MapYSize;
  if (xs == 0 || ys == 0) return;  // no world: nothing to scroll over
  switch (direction) {
    case UpRight:
      v.TX = Next(v.TX, xs);
      if (v.TX % 2 == 0) v.TY = Prev(v.TY, ys);
      break;
    case Up:
      v.TY = Prev(v.TY, ys);
      break;
    case UpLeft:
      v.TX = Prev(v.TX, xs);
      if (v.TX % 2 == 0) v.TY = Prev(v.TY, ys);
      break;
    case DownLeft:
      v.TX = Prev(v.TX, xs);
      if (v.TX % 2 == 1) v.TY = Next(v.TY, ys);
      break;
    case Down:
      v.TY = Next(v.TY, ys);
      break;
    case DownRight:
      v.TX = Next(v.TX, xs);
      if (v.TX % 2 == 1) v.TY = Next(v.TY, ys);
      break;
    default:
      break;
  }
}

int ZoomBarCell(int mx, int my) {
  if (!render::ZoomBar.Contains(mx, my)) return -1;
  // The bar's right border belongs to the last cell.
  return std::min((mx - render::ZoomBar.X1) / render::ZoomCellWidth, render::ZoomCells - 1);
}

// The catch area of a small hex reaches below its outline into the row
// beneath; inside a great hex the higher number, the lower row, wins.  The
// same rule decides between the small hexes of two great hexes: the one
// whose centre stands lower on the screen, then the one further right.  (The
// order of probing alone would let a great hex of the next column, standing
// higher, take points that lie inside a small hex of the one beside it.)
HexHit ProbeHex(const model::World& w, const MapView& v, int px, int py) {
  HexHit hit;
  geometry::Point best{};
  for (int cx = v.TX; cx <= v.TX + w.MapXSize - 1; ++cx) {
    for (int cy = v.TY; cy <= v.TY + w.MapYSize - 1; ++cy) {
      const uint8_t n = geometry::CheckGreatHex(w, v.Size(), v.TX, v.TY, cx, cy, px, py);
      if (n == 0) continue;
      const geometry::Point centre = geometry::SmallHexCenter(w, v.Size(), v.TX, v.TY, cx, cy, n);
      if (!hit || centre.Y > best.Y || (centre.Y == best.Y && centre.X > best.X)) {
        hit = {cx, cy, n};
        best = centre;
      }
    }
  }
  return hit;
}

HexHit HitTestUnwrapped(const model::World& w, const MapView& v, int px, int py) {
  HexHit hit = ProbeHex(w, v, px, py);
  if (!hit || !geometry::CheckHexRange(w, v.Size(), v.TX, v.TY, hit.GX, hit.GY)) return {};
  return hit;
}

HexHit HitTest(const model::World& w, const MapView& v, int px, int py) {
  HexHit hit = HitTestUnwrapped(w, v, px, py);
  if (!hit) return hit;
  hit.GX = geometry::Wrap(hit.GX, w.MapXSize);
  hit.GY = geometry::Wrap(hit.GY, w.MapYSize);
  return hit;
}

bool WaitForPress(int& mx, int& my, const ArmedTool& tool) {
  const platform::CloseRequest& close = platform::TheMachine().Close;
  if (tool.Button) {
    mouse::MouseOff();
    render::DrawToolButton(*tool.Button, true);
    mouse::MouseOn();
  }
  ShowNotice(tool.Waits);
  bool pressed = false;
  for (;;) {
    if (close.Pending) break;
    if (console::KeyPressed()) {
      // Another key disarms the tool too, and goes to the mode.
      const char key = console::UpCase(console::PeekKey());
      if (key == tool.Key || key == notice::Esc) console::ReadKey();
      break;
    }
    mx = mouse::MouseX();
    my = mouse::MouseY();
    if (mouse::MouseButton() != 0) {
      // A press on the lit button disarms the tool, and its click is taken
      // here: the mode would arm the tool again.
      pressed = !tool.Button || !render::ToolButtonArea(*tool.Button).Contains(mx, my);
      if (!pressed) TakeClick(mx, my);
      break;
    }
  }
  if (tool.Button) {
    mouse::MouseOff();
    render::DrawToolButton(*tool.Button, false);
    mouse::MouseOn();
  }
  EraseCoordinateLine();
  return pressed;
}

bool TakeClick(int& mx, int& my) {
  if (mouse::MouseButton() == 0) return false;
  do {
    mx = mouse::MouseX();
    my = mouse::MouseY();
  } while (mouse::MouseButton() != 0);
  return true;
}

void RedrawMapWindow(const model::World& w, const MapView& v) {
  mouse::MouseOff();
  // The owner letters are centred on their hexes by the justification in force.
  graph::SetTextJustify(graph::CenterText, graph::CenterText);
  render::DrawMapWindow(w, v.Size(), v.TX, v.TY, v.Look);
  mouse::MouseOn();
}

namespace {

// After a scroll or a zoom: the map window at the new view, and no position
// on the coordinate line that no longer lies under the pointer.
void ViewMoved(const model::World& w, const MapView& v) {
  RedrawMapWindow(w, v);
  EraseCoordinateLine();
}

void Zoomed(const model::World& w, const MapView& v) {
  ViewMoved(w, v);
  mouse::MouseOff();
  render::DrawZoomBar(v.Zoom);
  mouse::MouseOn();
}

}  // namespace

bool CompassClick(const model::World& w, MapView& v, int mx, int my) {
  const int sector = CompassSector(mx, my);
  if (sector < 0) return false;
  ScrollStep(w, v, sector);
  ViewMoved(w, v);
  return true;
}

bool ZoomBarClick(const model::World& w, MapView& v, int mx, int my) {
  const int cell = ZoomBarCell(mx, my);
  if (cell < 0 || cell == v.Zoom) return false;
  v.Zoom = static_cast<uint8_t>(cell);
  Zoomed(w, v);
  return true;
}

bool ScrollKey(const model::World& w, MapView& v, char key) {
  const int direction = ScrollKeyDirection(key);
  if (direction < 0) return false;
  ScrollStep(w, v, direction);
  ViewMoved(w, v);
  return true;
}

bool ZoomKey(const model::World& w, MapView& v, char key) {
  if (key == '+' && v.Zoom < MaxZoom) {
    ++v.Zoom;
  } else if (key == '-' && v.Zoom > 0) {
    --v.Zoom;
  } else {
    return false;
  }
  Zoomed(w, v);
  return true;
}

bool ReadGreatHex(const model::World& w, std::string_view text, int& gx, int& gy) {
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) return false;
  long x = 0, y = 0;
  if (!model::ReadWholeNumber(text.substr(0, slash), x) ||
      !model::ReadWholeNumber(text.substr(slash + 1), y))
    return false;
  if (x < 1 || x > w.MapXSize || y < 1 || y > w.MapYSize) return false;
  gx = static_cast<int>(x);
  gy = static_cast<int>(y);
  return true;
}

void CentreView(const model::World& w, MapView& v, int gx, int gy, int gh) {
  const geometry::Point middle{render::MapWindow.X1 + geometry::MapWindowSize / 2,
                               render::MapWindow.Y1 + geometry::MapWindowSize / 2};
  long best = -1;
  for (int tx = 1; tx <= w.MapXSize; ++tx)
    for (int ty = 1; ty <= w.MapYSize; ++ty) {
      geometry::Point p;
      if (gh == 0) {
        p = geometry::GreatHexCentre(w, v.Size(), tx, ty, gx, gy);
        p = {p.X + geometry::MapWindowLeft, p.Y + geometry::MapWindowTop};
      } else {
        p = geometry::SmallHexCenter(w, v.Size(), tx, ty, gx, gy, gh);
      }
      const long dx = p.X - middle.X, dy = p.Y - middle.Y;
      if (best >= 0 && dx * dx + dy * dy >= best) continue;
      best = dx * dx + dy * dy;
      v.TX = static_cast<uint8_t>(tx);
      v.TY = static_cast<uint8_t>(ty);
    }
}

bool JumpToGreatHex(const model::World& w, MapView& v) {
  const std::optional<std::string> typed = AskOnCoordinateLine(notice::AskGreatHex, 7);
  if (!typed || typed->empty()) return false;
  int gx = 0, gy = 0;
  if (!ReadGreatHex(w, *typed, gx, gy)) {
    ShowTwoRows(notice::NoGreatHex,
                "GX/GY, 1.." + std::to_string(w.MapXSize) + " / 1.." + std::to_string(w.MapYSize));
    return false;
  }
  CentreView(w, v, gx, gy);
  ViewMoved(w, v);
  return true;
}

bool NavigationKey(const model::World& w, MapView& v, char key) {
  return ScrollKey(w, v, key) || ZoomKey(w, v, key);
}

std::string CoordinateText(int gx, int gy, int gh) {
  return render::Strng(gx, 2, 0) + "/" + render::Strng(gy, 2, 0) + ":" + render::Strng(gh, 2, 0);
}

void EraseCoordinateLine() {
  mouse::MouseOff();
  graph::SetFillColor(0);
  render::FillArea(render::CoordinateLine);
  mouse::MouseOn();
}

void WriteCoordinateLine(std::string_view text, CoordinateStyle style) {
  mouse::MouseOff();
  graph::SetColor(15);
  if (style == CoordinateStyle::Viewer) {
    graph::SetTextStyle(graph::SmallFont, graph::HorizDir, 5);
    graph::SetTextJustify(graph::LeftText, graph::TopText);
    graph::OutTextXY(render::CoordinateTextLeft.X, render::CoordinateTextLeft.Y, text);
  } else {
    graph::SetTextStyle(graph::TriplexFont, graph::HorizDir, 1);
    graph::SetTextJustify(graph::CenterText, graph::CenterText);
    graph::OutTextXY(render::CoordinateTextCentre.X, render::CoordinateTextCentre.Y, text);
  }
  graph::SetTextJustify(graph::CenterText, graph::CenterText);
  mouse::MouseOn();
}

void WriteCoordinates(const HexHit& hit, CoordinateStyle style) {
  WriteCoordinateLine(CoordinateText(hit.GX, hit.GY, hit.GH), style);
}

void ShowNotice(std::string_view text) {
  EraseCoordinateLine();
  WriteCoordinateLine(text, CoordinateStyle::Centred);
}

void ShowSaveResult(bool saved) {
  ShowNotice(saved ? "Gespeichert." : "Nicht gespeichert!");
}

}  // namespace modes
