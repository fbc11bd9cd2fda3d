#include "rules/flood.h"

#include <vector>

namespace rules {

namespace {

const model::HexFeld& At(const model::World& w, const model::HexRef& h) {
  return model::Cell(w, h.GX, h.GY, h.GH);
}

}  // namespace

AreaTest SameTerrain(uint8_t fg) {
  return [fg](const model::HexFeld& c) { return c.Terrain == fg; };
}

AreaTest SameOwnerLand(char fg) {
  return [fg](const model::HexFeld& c) { return model::IsLandKind(c.Terrain) && c.Besitzer == fg; };
}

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
    const model::HexRef n = Neighbour(w, h, dir);
    if (area.InArea(At(w, n))) {
      enter(n);
    } else if (area.Border) {
      area.Border(h, dir);
    }
  }
}

void FloodTerrain(model::World& w, const model::HexRef& start, uint8_t code, const Redraw& redraw,
                  Journal* journal) {
  const uint8_t fg = At(w, start).Terrain;
  if (fg == code) return;  // a painted hex would still carry fg: the flood would not end
  Flood(w, start,
        {.InArea = SameTerrain(fg),
         .Paint =
             [&](const model::HexRef& h) {
               PaintHex(w, h, code, journal);
               if (redraw) redraw(h);
             },
         .Border =
             [&](const model::HexRef& h, int dir) {
               const model::HexRef n = CutSharedSide(w, h, dir, journal);
               if (redraw) redraw(n);
             }});
}

void FloodOwner(model::World& w, const model::HexRef& start, char owner, const Redraw& redraw,
                Journal* journal) {
  const char fg = At(w, start).Besitzer;
  if (fg == owner) return;
  const AreaTest inArea = SameOwnerLand(fg);
  if (!inArea(At(w, start))) return;
  Flood(w, start,
        {.InArea = inArea,
         .Paint =
             [&](const model::HexRef& h) {
               SetOwner(w, h, owner, journal);
               if (redraw) redraw(h);
             },
         .Border = {}});
}

}  // namespace rules
