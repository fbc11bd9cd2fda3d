#include "modes/fill_tool.h"

#include <vector>

#include "modes/notices.h"
#include "modes/redraw.h"
#include "render/map_window.h"
#include "shell/mouse.h"

namespace modes {

namespace {

const model::HexFeld& At(const model::World& w, const model::HexRef& h) {
  return model::Cell(w, h.GX, h.GY, h.GH);
}

// The press of the fill tool, and the flood from the small hex under it.
void FillFromPress(model::World& w, const MapView& v, const ArmedTool& armed,
                   const std::function<void(const model::HexRef&, const rules::Redraw&)>& flood) {
  int x, y;
  if (!WaitForPress(x, y, armed)) return;
  const HexHit hit = HitTest(w, v, x, y);
  if (!hit) return;
  mouse::MouseOff();
  flood(WrappedHex(w, hit), RedrawVisible(w, v));
  render::DrawRaster(w, v.Size());
  mouse::MouseOn();
}

}  // namespace

void Flood(const model::World& w, const model::HexRef& start, const AreaPaint& area) {
  // The depth-first flood with its own stack: one frame per small hex being
  // spread from, with the next direction to look at.  An area may be the
  // whole world, 54,432 small hexes deep.
  struct Frame {
    model::HexRef Hex;
    uint8_t Dir;
  };
  std::vector<Frame> stack;
  auto enter = [&](const model::HexRef& h) {
    area.Paint(h);
    stack.push_back({h, 0});
  };

  enter(start);
  while (!stack.empty()) {
    if (stack.back().Dir == 6) {
      stack.pop_back();
      continue;
    }
    const model::HexRef h = stack.back().Hex;
    const int dir = stack.back().Dir++;
    const model::HexRef n = rules::Neighbour(w, h, dir);
    if (area.InArea(At(w, n))) {
      enter(n);
    } else if (area.Border) {
      area.Border(h, dir);
    }
  }
}

void FloodTerrain(model::World& w, const model::HexRef& start, uint8_t code,
                  const rules::Redraw& redraw, rules::Journal* journal) {
  const uint8_t fg = At(w, start).Terrain;
  if (fg == code) return;  // a painted hex would still carry fg: the flood would not end
  Flood(w, start,
        {.InArea = [fg](const model::HexFeld& c) { return c.Terrain == fg; },
         .Paint =
             [&](const model::HexRef& h) {
               rules::PaintHex(w, h, code, journal);
               if (redraw) redraw(h);
             },
         .Border =
             [&](const model::HexRef& h, int dir) {
               const model::HexRef n = rules::CutSharedSide(w, h, dir, journal);
               if (redraw) redraw(n);
             }});
}

void FloodOwner(model::World& w, const model::HexRef& start, char owner,
                const rules::Redraw& redraw, rules::Journal* journal) {
  const char fg = At(w, start).Besitzer;
  if (fg == owner) return;
  // SetOwner paints land only: the area is land, and the flood stops at sea.
  const auto inArea = [fg](const model::HexFeld& c) {
    return model::IsLandKind(c.Terrain) && c.Besitzer == fg;
  };
  if (!inArea(At(w, start))) return;
  Flood(w, start,
        {.InArea = inArea,
         .Paint =
             [&](const model::HexRef& h) {
               rules::SetOwner(w, h, owner, journal);
               if (redraw) redraw(h);
             },
         .Border = {}});
}

ArmedTool FillArmed(std::optional<render::ToolButton> button) {
  return {.Key = 'F', .Waits = notice::FillWaits, .Button = button};
}

void Fill(model::World& w, const MapView& v, uint8_t code, const ArmedTool& armed,
          rules::Journal* journal) {
  FillFromPress(w, v, armed, [&](const model::HexRef& h, const rules::Redraw& redraw) {
    FloodTerrain(w, h, code, redraw, journal);
  });
}

void FillOwner(model::World& w, const MapView& v, char owner, const ArmedTool& armed,
               rules::Journal* journal) {
  FillFromPress(w, v, armed, [&](const model::HexRef& h, const rules::Redraw& redraw) {
    FloodOwner(w, h, owner, redraw, journal);
  });
}

}  // namespace modes
