#pragma once
// Everything one small hex shows: outline, terrain colours, waste-land mark,
// hidden mark, place, mine, rivers, walls, roads and owner letter.

#include "model/world.h"

namespace render {

// When true, each small hex shows its owner's letter.
extern bool Reichskennungen;

// (x, y) is the small hex's centre in the current viewport's coordinates;
// the place table of w gives the kinds of places.
void DrawSmallHex(const model::World& w, int hexSize, int x, int y, const model::HexFeld& terrain);

}  // namespace render
