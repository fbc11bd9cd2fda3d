#pragma once
// The small hexes within some steps of start points, found by a
// breadth-first walk over the neighbour function: what the tests expect
// the propagation and the sightings to reveal, worked out the plain way.

#include <cstdint>
#include <set>
#include <tuple>
#include <vector>

#include "geometry/hex_neighbours.h"
#include "model/world.h"

namespace fixture {

using Hex = std::tuple<int, int, int>;  // GX, GY, GH

inline std::set<Hex> SmallHexesWithin(const model::World& w, const std::vector<Hex>& starts,
                                      int radius) {
  std::set<Hex> seen(starts.begin(), starts.end());
  std::vector<Hex> frontier(starts);
  for (int step = 0; step < radius; ++step) {
    std::vector<Hex> next;
    for (const auto& [gx, gy, gh] : frontier)
      for (int dir = 0; dir < 6; ++dir) {
        uint8_t x, y, n;
        geometry::GetNextHex(w, gx, gy, gh, dir, x, y, n);
        if (seen.insert({x, y, n}).second) next.push_back({x, y, n});
      }
    frontier = std::move(next);
  }
  return seen;
}

}  // namespace fixture
