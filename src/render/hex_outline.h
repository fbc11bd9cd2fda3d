#pragma once
// Outlines: a small hex, one side of it, and a flat-topped hexagon.  Each
// sets the drawing colour and draws in the current line style, relative to
// the current viewport.

namespace render {

void DrawHex(int hexSize, int x, int y, int color);
void DrawHexSide(int hexSize, int x, int y, int side, int color);
void DrawGHex(int hexSize, int x, int y, int color);
// The outline of the great hex of small hexes of size hexSize around
// (x, y), as the map window's raster draws it, in the current colour.
void StrokeGreatHex(int hexSize, int x, int y);

}  // namespace render
