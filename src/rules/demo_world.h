#pragma once
// A generated world to try the program on: continents of several terrains,
// waste land, named towns and castles, mines, roads and rivers between
// places, and three empires A, B and C around their capitals.  Made with the
// terrain editor's own edits and the program's random generator, so the
// same seed gives the same world.

#include <cstdint>

#include "model/world.h"

namespace rules {

// The size must be a valid world size.  Seeds the program's random
// generator.
model::World DemoWorld(uint64_t seed, uint8_t mapXSize, uint8_t mapYSize);

}  // namespace rules
