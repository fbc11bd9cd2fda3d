/*
 * Spreads one editing click over all small hexes within a radius. BrushHexes gathers them by
 * walking outwards through Neighbour, and the three brushes run the single-hex edit on each in
 * that order, handing the journal on. The counting brushes redraw only where the edit returned
 * true, while BrushTerrain passes redraw to PaintTerrain.
 */
#include "rules/brush.h"

#include <algorithm>
#include <unordered_set>

namespace rules {

namespace {

// One byte per coordinate, so different small hexes never share a key: 2/3:4 gives 0x020304.
uint32_t Key(const model::HexRef& h) {
  return (uint32_t{h.GX} << 16) | (uint32_t{h.GY} << 8) | h.GH;
}

}  // namespace

std::vector<model::HexRef> BrushHexes(const model::World& w, const model::HexRef& centre,
                                      int radius) {
  radius = std::clamp(radius, 0, MaxBrushRadius);
  std::vector<model::HexRef> hexes = {centre};
  std::unordered_set<uint32_t> seen = {Key(centre)};
  // Ring by ring, breadth first over the neighbour rule.
  std::size_t ringStart = 0;
  for (int ring = 1; ring <= radius; ++ring) {
    // The list grows while the last ring is expanded, so its end is fixed first. Radius 1 gives at
    // most 1 + 6 = 7 small hexes.
    const std::size_t ringEnd = hexes.size();
    for (std::size_t i = ringStart; i < ringEnd; ++i)
      for (int dir = 0; dir < 6; ++dir) {
        const model::HexRef n = Neighbour(w, hexes[i], dir);
        if (seen.insert(Key(n)).second) hexes.push_back(n);
      }
    ringStart = ringEnd;
  }
  return hexes;
}

void BrushTerrain(model::World& w, const model::HexRef& centre, int radius, uint8_t code,
                  const Redraw& redraw, Journal* journal) {
  for (const model::HexRef& h : BrushHexes(w, centre, radius))
    PaintTerrain(w, h, code, redraw, journal);
}

int BrushWasteLand(model::World& w, const model::HexRef& centre, int radius, const Redraw& redraw,
                   Journal* journal) {
  int marked = 0;
  for (const model::HexRef& h : BrushHexes(w, centre, radius)) {
    if (!SetWasteLand(w, h, journal)) continue;
    ++marked;
    if (redraw) redraw(h);
  }
  return marked;
}

int BrushOwner(model::World& w, const model::HexRef& centre, int radius, char owner,
               const Redraw& redraw, Journal* journal) {
  int painted = 0;
  for (const model::HexRef& h : BrushHexes(w, centre, radius)) {
    if (!SetOwner(w, h, owner, journal)) continue;
    ++painted;
    if (redraw) redraw(h);
  }
  return painted;
}

}  // namespace rules
