#pragma once
// Faults a map file can hold although it loads: side features that only one
// of two small hexes keeps, features and places on sea, place numbers and
// place records that do not name each other, and codes no editor writes.

#include <cstdint>
#include <string>
#include <vector>

#include "model/world.h"

namespace geometry {

// One fault at small hex GH of great hex (GX, GY); a place record that no
// small hex names is told at the position it gives.
struct MapFinding {
  int GX = 0, GY = 0, GH = 0;
  std::string What;  // the thing at fault, e.g. "road", "place 12"
  std::string Why;
  // For a road or river that one small hex keeps alone: the other one.
  int AcrossGX = 0, AcrossGY = 0, AcrossGH = 0;
  bool operator==(const MapFinding&) const = default;
};

// Every fault, small hex by small hex (great hexes row by row), then the
// place records.
std::vector<MapFinding> CheckWorld(const model::World& w);

}  // namespace geometry
