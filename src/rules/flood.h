#pragma once
// The floods of the editors: every small hex connected to a start through
// small hexes of the same kind — the same terrain byte, or land of the same
// owner — beyond any window and around the world's edges.  The fill tool
// paints with them; a region copy takes the same areas.

#include <cstdint>
#include <functional>

#include "model/world.h"
#include "rules/terrain_edits.h"

namespace rules {

// Whether a small hex belongs to an area, as it is when it is looked at.
using AreaTest = std::function<bool(const model::HexFeld&)>;

// The area of the terrain flood from a small hex of terrain byte fg.
AreaTest SameTerrain(uint8_t fg);
// The area of the owner flood from a small hex of owner fg: land of that
// owner (the flood stops at sea, where no owner is painted).
AreaTest SameOwnerLand(char fg);

// An area and how it is painted.  A painted small hex must no longer belong
// to the area, so that the flood ends.
struct AreaPaint {
  AreaTest InArea;
  // Paints a small hex of the area.
  std::function<void(const model::HexRef&)> Paint;
  // Meets the neighbour in direction dir of a painted small hex, which does
  // not belong to the area; may be empty.
  std::function<void(const model::HexRef& painted, int dir)> Border;
};

// The flood from start, which belongs to the area: each small hex of the
// area is painted, then its neighbours are looked at in direction order; one
// of the area is flooded first (depth first), any other meets the border.
void Flood(const model::World& w, const model::HexRef& start, const AreaPaint& area);

// The terrain flood: the area is the small hexes of start's terrain byte;
// each is painted with code as PaintHex does and redrawn; a neighbour
// outside loses its road and river on the shared side and is redrawn.  Does
// nothing when code already is the area's byte.
void FloodTerrain(model::World& w, const model::HexRef& start, uint8_t code,
                  const Redraw& redraw = {}, Journal* journal = nullptr);

// The owner flood: the area is the land small hexes of start's owner (none
// when start is sea); each gets owner as SetOwner gives it and is redrawn.
// Does nothing when owner already is the area's owner.
void FloodOwner(model::World& w, const model::HexRef& start, char owner, const Redraw& redraw = {},
                Journal* journal = nullptr);

}  // namespace rules
