// "M": the way between two small hexes, measured round the wrapping world.

#include <string>
#include <string_view>

#include "geometry/hex_grid.h"
#include "modes/coordinate_question.h"
#include "modes/line_tool.h"
#include "modes/notices.h"
#include "modes/reach.h"
#include "modes/redraw.h"
#include "platform/cp437.h"
#include "platform/machine.h"
#include "shell/console.h"
#include "shell/mouse.h"

namespace modes {

namespace {

// The small hex of a click: its release after a press that WaitForPress
// saw, or nothing when the tool was given up or the click hit none.
HexHit TakeHex(const model::World& w, const MapView& v, int& mx, int& my) {
  TakeClick(mx, my);
  return HitTest(w, v, mx, my);
}

// Follows the pointer with the band from (x1, y1) until a click, which
// goes to (x2, y2); false when a key, Esc or a close request gave up (the
// key left for the mode unless it is "M" or Esc).  The band is gone after.
bool FollowBand(int x1, int y1, int& x2, int& y2) {
  const platform::CloseRequest& close = platform::TheMachine().Close;
  int px = x1, py = y1;
  bool clicked = false;
  for (;;) {
    if (close.Pending) break;
    if (console::KeyPressed()) {
      const char key = console::UpCase(console::PeekKey());
      if (key == 'M' || key == notice::Esc) console::ReadKey();
      break;
    }
    MoveBand(x1, y1, px, py);
    if (mouse::MouseButton() != 0) {
      TakeClick(x2, y2);
      clicked = true;
      break;
    }
  }
  mouse::MouseOff();
  Line(x1, y1, px, py);
  mouse::MouseOn();
  return clicked;
}

std::string Count(int n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

}  // namespace

void MeasureKey(const model::World& w, const MapView& v) {
  int x1, y1;
  if (!WaitForPress(x1, y1, {.Key = 'M', .Waits = notice::MeasureWaits})) return;
  const HexHit a = TakeHex(w, v, x1, y1);
  if (!a) return;
  const geometry::Point from = geometry::SmallHexCenter(w, v.Size(), v.TX, v.TY, a.GX, a.GY, a.GH);
  ShowNotice(notice::MeasureToWaits);
  int x2 = 0, y2 = 0;
  const bool clicked = FollowBand(from.X, from.Y, x2, y2);
  EraseCoordinateLine();
  if (!clicked) return;
  const HexHit b = HitTest(w, v, x2, y2);
  if (!b) return;
  const int small = geometry::SmallHexDistance(w, WrappedHex(w, a), WrappedHex(w, b));
  const int great = geometry::GreatHexDistance(w, a.GX, a.GY, b.GX, b.GY);
  ShowTwoRows("Weg: " + Count(small, "Feld", "Felder"), Count(great, "Großhex"_cp, "Großhex"_cp));
}

}  // namespace modes
