#pragma once
// The parts of a small hex that are drawn with lines, each in the colour
// and line thickness in force, at centre (x, y) of the viewport.  The small
// hex draws them directly, or from stamps recorded from them.

#include <array>
#include <optional>
#include <vector>

#include "geometry/hex_layout.h"

namespace render {

// The concentric outlines just inside the white one, sizes h - 2 .. h - 2 * (h div 6).
void StrokeRings(int h, int x, int y);
// The waste-land spot: outlines of sizes 0, 2, .. 2 * (h div 6).
void StrokeWasteMark(int h, int x, int y);
// The grey hatching of a hidden small hex: vertical lines, relative to the
// centre.
struct HatchLine {
  int X, Top, Bottom;
};
std::vector<HatchLine> HatchingLines(int h);
void StrokeHatching(int h, int x, int y);
// The ends of the six spokes of the mine symbol relative to its centre.
const std::array<geometry::Point, 6>& SpokeEnds(int h);
// The six spokes of the mine symbol around its centre (mx, my).
void StrokeSpokes(int h, int mx, int my);
// Side k of the outlines of sizes from..to: a band along the inside of it.
void StrokeBand(int from, int to, int x, int y, int k);
// Where the road towards side k ends, relative to the centre.
geometry::Point RoadEnd(int h, int k);
// The road from the centre towards side k.
void StrokeRoad(int h, int x, int y, int k);

// The lines and circles of the symbol of a place kind (model::Burg ..
// model::Ruine), right of and below the centre.
void StrokePlace(int kind, int h, int x, int y);
// Where the symbol is filled from, relative to the centre; nothing for the
// kinds that are not filled.
std::optional<geometry::Point> PlaceFillSeed(int kind, int h);

// The sizes of the river and the wall bands of a small hex of size h.
struct BandSizes {
  int From, To;
};
constexpr BandSizes RiverBand(int h) {
  return {4 * h / 5, h};
}
constexpr BandSizes WallBand(int h) {
  return {(3 * h) >> 2, 4 * h / 5};
}

}  // namespace render
