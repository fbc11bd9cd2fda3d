#pragma once
// The six directions of the fine grid (also the six sides of a small hex):
// 0 SW, 1 W, 2 NW, 3 NE, 4 E, 5 SE; and the neighbour of a small hex, across
// great hexes and around the world's edges.

#include <cstdint>

#include "model/world.h"

namespace geometry {

constexpr int SW = 0, W = 1, NW = 2, NE = 3, E = 4, SE = 5;

// The short name of direction dir (0..5): "SW" .. "SE".
constexpr const char* DirectionName(int dir) {
  constexpr const char* names[6] = {"SW", "W", "NW", "NE", "E", "SE"};
  return names[dir];
}

constexpr int Opposite(int dir) {
  return (dir + 3) % 6;
}

// The neighbour of small hex smHex of great hex (hexX, hexY) in direction
// dir: its great hex (x, y), wrapped into the world, and its number nh.  A
// dir above 5 or a smHex outside 1..48 leaves nh as passed and gives the
// wrapped (hexX, hexY).
void GetNextHex(const model::World& w, int hexX, int hexY, int smHex, int dir, uint8_t& x,
                uint8_t& y, uint8_t& nh);

}  // namespace geometry
