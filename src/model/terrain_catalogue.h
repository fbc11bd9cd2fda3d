#pragma once
// Everything that can be put on a small hex, in seven categories: terrains,
// the waste-land mark, place kinds, mines, wall, road and river; their codes
// and German names (code page 437).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/world.h"

namespace model {

constexpr int CatTerrain = 0, CatWaste = 1, CatPlace = 2, CatMine = 3, CatWall = 4, CatRoad = 5,
              CatRiver = 6;

// Entries per category.
constexpr std::array<uint8_t, 7> TPossib{22, 1, 6, 6, 1, 1, 1};

// The terrain editor's sample hex shows the categories after the terrains
// with codes of their own, 0xE0 + category, in height class 7, which no
// world holds.
constexpr uint8_t SampleCode(int category) {
  return static_cast<uint8_t>(0xE0 + category);
}
constexpr bool IsSampleCode(uint8_t terrain) {
  return terrain >> 5 == 7;
}

// The place kinds 1..6.
constexpr uint8_t Burg = 1, Stadt = 2, Festungstadt = 3, Hauptstadt = 4, Festungshauptstadt = 5,
                  Ruine = 6;
// The mine kinds 1..6.
constexpr uint8_t Edelsteine = 1, Gold = 2, Silber = 3, Zinn = 4, Kupfer = 5, Eisen = 6;
// Five characters that stand for a place kind in the lists after the place
// number (" B   " .. " R   "); empty for a number that names no kind.
std::string_view PlaceKindTag(uint8_t kind);

// Terrain code of terrain sequence number x (1..22).
uint8_t GetTType(uint8_t x);
// Name of entry t of category ts.
std::string GetTString(uint8_t ts, uint8_t t);

// The terrain of a code written out (code page 437): its name, with
// ", Ödland" for waste land; empty for a code of no terrain.
std::string TerrainName(uint8_t code);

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
