/*
 * Follows the pressed mouse by testing the pointer's position again and again, and calls paint
 * only when it hits a small hex other than the last one hit.
 */
#include "modes/brush_drag.h"

#include <string>

#include "render/map_window.h"
#include "rules/brush.h"
#include "shell/mouse.h"

namespace modes {

int NextBrushRadius(int r) {
  const int next = r >= rules::MaxBrushRadius ? 0 : r + 1;
  ShowNotice("Pinsel: " + std::to_string(next));
  return next;
}

void BrushDrag(const model::World& w, const MapView& v, int px, int py,
               const std::function<void(int, int)>& paint) {
  HexHit last;
  const auto at = [&](int x, int y) {
    const HexHit hit = HitTest(w, v, x, y);
    if (hit && hit != last) paint(x, y);
    // A position off the map leaves last alone, so going out and back onto the same small hex does
    // not paint it twice.
    if (hit) last = hit;
  };
  // The press, the way, and where the button is let go.
  at(px, py);
  do {
    at(mouse::MouseX(), mouse::MouseY());
  } while (mouse::MouseButton() != 0);
  // The pointer may have moved between the loop's last look and the release.
  at(mouse::MouseX(), mouse::MouseY());
  mouse::MouseOff();
  render::DrawRaster(w, v.Size());
  mouse::MouseOn();
}

}  // namespace modes
