#pragma once
// Everything one small hex shows: outline, terrain colours, waste-land mark,
// hidden mark, place, mine, rivers, walls, roads and owner letter.

#include "model/world.h"

namespace render {

// What the map shows beyond the world's contents, as the mode drawing it
// chooses.
struct HexLook {
  // Each small hex shows its owner's letter.
  bool Reichskennungen = false;
  bool operator==(const HexLook&) const = default;
};

// (x, y) is the small hex's centre in the current viewport's coordinates;
// the place table of w gives the kinds of places.
void DrawSmallHex(const model::World& w, int hexSize, int x, int y, const model::HexFeld& terrain,
                  HexLook look);

}  // namespace render
