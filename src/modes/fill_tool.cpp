#include "modes/fill_tool.h"

#include <vector>

#include "render/map_window.h"
#include "shell/mouse.h"

namespace modes {

void FloodTerrain(model::World& w, const HexRef& start, uint8_t code, const Redraw& redraw) {
  const uint8_t fg = model::Cell(w, start.GX, start.GY, start.GH).Terrain;
  if (fg == code) return;  // a painted hex would still carry fg: the flood would not end

  // The depth-first flood with its own stack: one frame per small hex being
  // spread from, with the next direction to look at.  An area may be the
  // whole world, 54,432 small hexes deep.
  struct Frame {
    HexRef Hex;
    uint8_t Dir;
  };
  std::vector<Frame> stack;
  auto enter = [&](const HexRef& h) {
    PaintHex(w, h, code);
    if (redraw) redraw(h);
    stack.push_back({h, 0});
  };

  enter(start);
  while (!stack.empty()) {
    if (stack.back().Dir == 6) {
      stack.pop_back();
      continue;
    }
    const HexRef h = stack.back().Hex;
    const int dir = stack.back().Dir++;
    const HexRef n = Neighbour(w, h, dir);
    if (model::Cell(w, n.GX, n.GY, n.GH).Terrain == fg) {
      enter(n);
    } else {
      CutSharedSide(w, h, dir);
      if (redraw) redraw(n);
    }
  }
}

void Fill(model::World& w, const MapView& v, uint8_t code) {
  int x, y;
  WaitForPress(x, y);

  const HexHit hit = HitTest(w, v, x, y);
  if (!hit) return;
  const HexRef h = WrappedHex(w, hit);
  if (model::Cell(w, h.GX, h.GY, h.GH).Terrain == code) return;

  mouse::MouseOff();
  FloodTerrain(w, h, code, RedrawVisible(w, v));
  render::DrawRaster(w, v.Size());
  mouse::MouseOn();
}

}  // namespace modes
