#pragma once
// The game master's sightings of a turn: what armies and scouts saw, and
// corrections.  A text, one line each, "#" starting a comment:
//   L GX/GY:N [R]   small hex N of great hex GX/GY and everything within R
//                   small hexes of it (0..10, default 0) is in sight of
//                   empire L this turn
//   L GX/GY:N -     that small hex leaves L's explored set this turn

#include <string>
#include <string_view>
#include <vector>

#include "model/world.h"

namespace rules {

constexpr int MaxSightingRadius = 10;

struct Sighting {
  char Empire = ' ';
  model::HexRef At;
  int Radius = 0;
  bool Conceal = false;
};

struct SightingError {
  int Line = 0;  // from 1
  std::string Reason;
};

struct SightingsRead {
  std::vector<Sighting> Sightings;  // in the order of the lines
  std::vector<SightingError> Errors;
};

// Reads the text for world w; an empire letter must be one of empires.
SightingsRead ParseSightings(std::string_view text, const model::World& w,
                             std::string_view empires);

// Small hex at and every small hex within radius steps of it, the world
// wrapping; each once, nearest first.
std::vector<model::HexRef> HexesWithin(const model::World& w, model::HexRef at, int radius);

}  // namespace rules
