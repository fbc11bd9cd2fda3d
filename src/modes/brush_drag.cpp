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

void BrushDrag(const model::World& w, const MapView& v,
               const std::function<void(int, int)>& paint) {
  HexHit last;
  do {
    const int x = mouse::MouseX(), y = mouse::MouseY();
    const HexHit hit = HitTest(w, v, x, y);
    if (hit && hit != last) paint(x, y);
    if (hit) last = hit;
  } while (mouse::MouseButton() != 0);
  mouse::MouseOff();
  render::DrawRaster(w, v.Size());
  mouse::MouseOn();
}

}  // namespace modes
