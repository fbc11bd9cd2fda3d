#pragma once
// The wider brush of the editors: one click paints every small hex within a
// radius of the clicked one along the wrapping grid, each as a click of its
// own would paint it.

#include <cstdint>
#include <vector>

#include "model/world.h"
#include "rules/terrain_edits.h"

namespace rules {

constexpr int MaxBrushRadius = 3;

// The small hexes at most radius steps (0..MaxBrushRadius) from centre,
// each once, nearest first and in direction order within a ring: the centre,
// then its neighbours 0..5, and so on.  In a world smaller than the brush
// the rings meet across the wrap, and a small hex is still given once.
std::vector<model::HexRef> BrushHexes(const model::World& w, const model::HexRef& centre,
                                      int radius);

// A terrain click (PaintTerrain) on each small hex of the brush.
void BrushTerrain(model::World& w, const model::HexRef& centre, int radius, uint8_t code,
                  const Redraw& redraw = {}, Journal* journal = nullptr);

// The waste-land mark (SetWasteLand) on each land small hex of the brush;
// how many it marked.
int BrushWasteLand(model::World& w, const model::HexRef& centre, int radius,
                   const Redraw& redraw = {}, Journal* journal = nullptr);

// The owner (SetOwner) of each land small hex of the brush; how many it
// painted.  Sea keeps its owner.
int BrushOwner(model::World& w, const model::HexRef& centre, int radius, char owner,
               const Redraw& redraw = {}, Journal* journal = nullptr);

}  // namespace rules
