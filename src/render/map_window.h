#pragma once
// The map window (render::MapWindow): the great hexes that fit at a zoom
// size from a scroll origin, their great-hex raster, and single small hexes
// redrawn after an edit.

#include <array>

#include "geometry/hex_layout.h"
#include "model/world.h"
#include "render/small_hex.h"

namespace render {

// A picture of the whole world on a surface of its own (graph::ContextScope
// over a platform::Surface of WorldPictureSize): with the scroll origin
// (1, 1), great hex (gx, gy) stands in column gx - 1 and row gy - 1 without
// wrapping, so InitGreatHex(w, size, 1, 1, gx, gy, look) for every great hex, then
// DrawGreatHex(size, 1, 1, gx, gy) for every one, draws each once, as the
// map window would if it were large enough.  Coordinates may go as far as
// the surface does.
struct PictureSize {
  int Width, Height;
};
// The smallest surface that holds every small hex and great-hex outline of
// the world so placed; 0 x 0 for a world without great hexes.
PictureSize WorldPictureSize(const model::World& w, int hexSize);
// The same for columns x rows screen cells of great hexes from any origin.
PictureSize CellsPictureSize(int columns, int rows, int hexSize);

void DrawMapWindow(const model::World& w, int hexSize, int topX, int topY, HexLook look);
void DrawMap(const model::World& w, int hexSize, int topX, int topY, HexLook look);
void DrawRaster(const model::World& w, int hexSize);
void InitGreatHex(const model::World& w, int hexSize, int topX, int topY, int hexX, int hexY,
                  HexLook look);
// shiftUp: drawn that many rows higher, for a band of a world's picture.
void DrawGreatHex(int hexSize, int topX, int topY, int hexX, int hexY, int shiftUp = 0);

// Some rows of a world's picture on a surface of their own: the small
// hexes whose centres lie in rows From .. To - 1 of the picture, drawn
// ShiftUp rows higher.
struct PictureRows {
  int ShiftUp, From, To;
};
// What InitGreatHex(w, hexSize, 1, 1, hexX, hexY, look) draws of those rows.
void InitGreatHexRows(const model::World& w, int hexSize, int hexX, int hexY, HexLook look,
                      PictureRows rows);
// The corners of the outline DrawGreatHex draws, from the left one round
// through the top: left, upper left, upper right, right, lower right,
// lower left.
std::array<geometry::Point, 6> GreatHexCorners(int hexSize, int topX, int topY, int hexX, int hexY);
// In screen coordinates, under the whole-screen viewport.
void DrawSingleHex(const model::World& w, int hexSize, int topX, int topY, int hexX, int hexY,
                   int hexNr, HexLook look);

}  // namespace render
