#pragma once
// The edit commands that turn one world into another of the same size.

#include <string>
#include <vector>

#include "model/world.h"
#include "rules/map_diff.h"

namespace rules {

struct DiffCommands {
  std::vector<std::string> Lines;
  // What the lines leave different: empty unless the second world holds
  // something no edit command makes (an owner on sea, a road on one side
  // only, a place record no small hex names, a code no editor writes).
  std::vector<Difference> Left;
};

// Each line is applied to a copy of a as it is written, so that the lines
// are exactly those that edit accepts: first the terrains (which clear
// their small hexes), then places that go or change, then waste-land
// marks, owners, mines and walls, then new places, then roads and rivers.
DiffCommands CommandsBetween(const model::World& a, const model::World& b);

}  // namespace rules
