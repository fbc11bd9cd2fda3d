#pragma once
// The differences between two worlds of one size, part by part: a small
// hex's terrain, waste-land mark, owner, each side's wall, road and river,
// mine and place number, and a place record's kind, name, owner and
// position.

#include <cstdint>
#include <string>
#include <vector>

#include "model/world.h"

namespace rules {

enum class Part {
  Terrain,
  WasteMark,
  Owner,
  Wall,
  Road,
  River,
  Mine,
  Place,  // the number a small hex names
  PlaceKind,
  PlaceName,
  PlaceOwner,
  PlacePosition,
};

struct Difference {
  model::HexRef At;  // a place record's differences stand at its position
  Part What = Part::Terrain;
  int Side = 0;          // for walls, roads and rivers
  uint16_t PlaceNo = 0;  // for the place record's parts
  std::string Old, New;  // UTF-8; a name in quotes
};

// "terrain", "waste mark", "owner", "wall", "road", "river", "mine",
// "place", "place kind", "place name", "place owner", "place position".
const char* PartName(Part p);

// The differences of one small hex's records, in the order of Part.
void CellDifferences(const model::HexRef& at, const model::HexFeld& a, const model::HexFeld& b,
                     std::vector<Difference>& out);
// The differences of place record n, told at b's position (a's when b is
// free).
void PlaceDifferences(uint16_t n, const model::Ort& a, const model::Ort& b,
                      std::vector<Difference>& out);

// Every difference of two worlds of the same size, in order of position
// (great hexes row by row, then the small hex), then of Part.
std::vector<Difference> DiffWorlds(const model::World& a, const model::World& b);

// Sorts differences into the order of DiffWorlds.
void SortDifferences(std::vector<Difference>& d);

}  // namespace rules
