#pragma once
// Everything that can be put on a small hex, in seven categories: terrains,
// the waste-land mark, place kinds, mines, wall, road and river; their codes
// and German names (code page 437).

#include <array>
#include <cstdint>
#include <string>

#include "model/world.h"

namespace model {

constexpr int CatTerrain = 0, CatWaste = 1, CatPlace = 2, CatMine = 3, CatWall = 4, CatRoad = 5,
              CatRiver = 6;

// Entries per category.
constexpr std::array<uint8_t, 7> TPossib{22, 1, 6, 6, 1, 1, 1};

constexpr uint8_t WasteMark = 0x10;
constexpr uint8_t Unexplored = 0xA0;

// Terrain code of terrain sequence number x (1..22).
uint8_t GetTType(uint8_t x);
// Name of entry t of category ts.
std::string GetTString(uint8_t ts, uint8_t t);

// A category and an entry in it.
struct Selection {
  uint8_t TSwitch = 0;
  uint8_t Terrain = 1;
  bool operator==(const Selection&) const = default;
};
// The 38 entries form one ring.
Selection StepForward(Selection s);
Selection StepBack(Selection s);

// The record shown as the sample hex of an entry.
HexFeld SampleHex(Selection s);

}  // namespace model
