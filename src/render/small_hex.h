#pragma once
// Everything one small hex shows: outline, terrain colours, waste-land mark,
// hidden mark, place, mine, rivers, walls, roads and owner letter.

#include <array>

#include "geometry/hex_layout.h"
#include "model/world.h"

namespace render {

// What the map shows beyond the world's contents, as the mode drawing it
// chooses.
struct HexLook {
  // Each small hex shows its owner's letter.
  bool Reichskennungen = false;
  bool operator==(const HexLook&) const = default;
};

// The kind of the place on a small hex (0 for none), from the place table
// of w or, for the editor's samples, from the word itself.
int PlaceKind(const model::World& w, const model::HexFeld& t);
// The colour of the middle of the mine symbol of a mine code.
int MineColor(int code);

// (x, y) is the small hex's centre in the current viewport's coordinates;
// the place table of w gives the kinds of places.
void DrawSmallHex(const model::World& w, int hexSize, int x, int y, const model::HexFeld& terrain,
                  HexLook look);

// The 48 small hexes of a great hex, the n-th centred at (x, y) +
// offsets[n - 1] with the record records[n - 1], drawn one after the other
// as DrawSmallHex draws them; where all of them lie within `extent` of
// (x, y) plus their stamps' reach in the clip area, the clip area is
// tested once for them all.
void DrawSmallHexes(const model::World& w, int hexSize, int x, int y,
                    const std::array<geometry::Point, model::SmallHexes>& offsets, int extent,
                    const model::HexFeld* records, HexLook look);

}  // namespace render
