#pragma once
// Stamps of the parts of a small hex, per size and line thickness, recorded
// from the strokes that draw them, so that a small hex that lies wholly in
// the clip area is copied rather than drawn line by line.

#include <array>

#include "graph/graph_stamp.h"

namespace render {

struct SmallHexStamps {
  graph::Stamp Outline, Rings, WasteMark, Hatching, Spokes;
  // The fills inside the outline and inside the innermost ring.
  graph::Stamp Inside, InsideRings;
  std::array<graph::Stamp, 6> Rivers, Walls, Roads;
  // The symbols of the place kinds model::Burg .. model::Ruine (index kind
  // - 1) around the centre, and the fills inside them around the points
  // they are filled from.
  std::array<graph::Stamp, 6> Places, PlaceFills;
  // Per terrain code without the waste-land mark: the outline, the rings
  // and the fill of its look at once, in their colours, for a small hex
  // whose inside holds no pixel of its border colour; unusable for codes
  // without a look, with a band or filled in colour 0.
  std::array<graph::Stamp, 256> Terrains;
  // The outline of a great hex of these small hexes.
  graph::Stamp GreatOutline;
};

// How far from their anchor the stamps of size h may reach.
constexpr int StampReach(int h) {
  return static_cast<uint8_t>(h) + 4;
}

// The stamps of size h (taken as a byte) in line thickness 1..3, recorded
// the first time any thread asks for them; shared by all threads.
const SmallHexStamps& StampsOf(int h, int thickness);

}  // namespace render
