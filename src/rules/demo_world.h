#pragma once
// A generated world to try the program on: continents of several terrains,
// waste land, named towns and castles, mines, roads and rivers between
// places, and empires A, B, C, ... around their capitals.  Made with the
// terrain editor's own edits and the program's random generator, so the
// same seed gives the same world.

#include <cstdint>

#include "model/world.h"

namespace rules {

constexpr int DemoEmpires = 3, MaxDemoEmpires = 26;

// The size must be a valid world size, empires 1..26 (an empire whose
// capital finds no free land owns nothing).  Seeds the program's random
// generator.
model::World DemoWorld(uint64_t seed, uint8_t mapXSize, uint8_t mapYSize,
                       int empires = DemoEmpires);

}  // namespace rules
