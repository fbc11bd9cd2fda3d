#pragma once
// Copying a region of the world and pasting it elsewhere: its small hexes
// with terrain, waste mark, owner (if wanted), walls, roads, rivers, places
// and mines, shifted on the fine grid so that the paste keeps its shape
// across every seam of the world and at any row parity.

#include <cstdint>
#include <vector>

#include "geometry/hex_grid.h"
#include "model/world.h"
#include "rules/flood.h"
#include "rules/terrain_edits.h"

namespace rules {

struct RegionHex {
  // Where it stands from the region's top left small hex.
  geometry::GridPoint Offset;
  // The record as copied; a place number only where Place is a place.
  model::HexFeld Cell;
  model::Ort Place;
  // Bit k set: its neighbour in direction k belongs to the region too.
  uint8_t Inside = 0;
};

// The top left small hex (the first of the uppermost row) comes first.
struct Region {
  std::vector<RegionHex> Hexes;
  bool Empty() const { return Hexes.empty(); }
};

// The small hexes between two corners on the grid (a view's unwrapped
// positions, so that a rectangle may cross a seam), at most one period of
// the world wide and high, so that each small hex is taken once.
Region CopyRectangle(const model::World& w, geometry::GridPoint a, geometry::GridPoint b);

// The small hexes connected to start through small hexes of the area, as
// the fill tool floods them; empty when start itself is not in the area.
Region CopyArea(const model::World& w, const model::HexRef& start, const AreaTest& inArea);

enum class PasteResult {
  Pasted,
  Empty,           // nothing copied yet
  PlaceOnSea,      // a place would stand on sea
  NoPlaceNumbers,  // more places than free place numbers
};

// Pastes the region with its top left small hex on topLeft.  Each small hex
// pasted on loses its place; each pasted place gets a new number drawn as
// the editor draws one, and keeps its kind and name; the owner is copied
// with withOwners, else none.  A road or river on a side is pasted only
// where both small hexes of the side are pasted, and a small hex next to
// the paste loses its road and river towards it, as a terrain click cuts
// them; walls belong to their small hex and are pasted whole.  Refused,
// changing nothing, with the reason.  Redraws every small hex it changed.
PasteResult PasteRegion(model::World& w, const Region& region, const model::HexRef& topLeft,
                        bool withOwners, const Redraw& redraw = {}, Journal* journal = nullptr);

}  // namespace rules
