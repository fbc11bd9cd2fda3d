#pragma once
// The map window (10, 10)-(469, 469): the great hexes that fit at a zoom
// size from a scroll origin, their great-hex raster, and single small hexes
// redrawn after an edit.

#include "model/world.h"

namespace render {

void DrawMapWindow(const model::World& w, int hexSize, int topX, int topY);
void DrawMap(const model::World& w, int hexSize, int topX, int topY);
void DrawRaster(const model::World& w, int hexSize);
void InitGreatHex(const model::World& w, int hexSize, int topX, int topY, int hexX, int hexY);
void DrawGreatHex(int hexSize, int topX, int topY, int hexX, int hexY);
// In screen coordinates, under the whole-screen viewport.
void DrawSingleHex(const model::World& w, int hexSize, int topX, int topY, int hexX, int hexY,
                   int hexNr);

}  // namespace render
