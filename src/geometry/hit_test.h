#pragma once
// Turning a screen point into a small hex, and into the side of a small hex
// nearest to it.  All positions are screen coordinates.

#include <cstdint>

#include "model/world.h"

namespace geometry {

// True when (px, py) lies in the catch area of the small hex of size hexSize
// centred at (x, y).
bool CheckSmallHex(int hexSize, int x, int y, int px, int py);

// The number (1..48) of the small hex of great hex (hexX, hexY) under screen
// point (px, py), or 0.  hexX and hexY may exceed the world and are wrapped.
uint8_t CheckGreatHex(const model::World& w, int hexSize, int topX, int topY, int hexX, int hexY,
                      int px, int py);

// For small hex hexNr of great hex (hexX, hexY): k + 1 when (mx, my) lies in
// the sector of side k, 0 on the vertical line through the centre.
uint8_t CheckHexSide(const model::World& w, int hexSize, int topX, int topY, int hexX, int hexY,
                     int hexNr, int mx, int my);

}  // namespace geometry
