#pragma once
// Every small hex of a world, and those within a number of steps of one
// by the distance round the wrap, or of some by a breadth-first walk over
// the neighbour table: what the tests expect the brush, the propagation
// and the sightings to reach, worked out the plain ways.

#include <cstdint>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "geometry/hex_grid.h"
#include "geometry/hex_neighbours.h"
#include "model/world.h"

namespace fixture {

inline std::vector<model::HexRef> AllHexes(const model::World& w) {
  std::vector<model::HexRef> all;
  for (int gx = 1; gx <= w.MapXSize; ++gx)
    for (int gy = 1; gy <= w.MapYSize; ++gy)
      for (int n = 1; n <= 48; ++n)
        all.push_back(
            {static_cast<uint8_t>(gx), static_cast<uint8_t>(gy), static_cast<uint8_t>(n)});
  return all;
}

// In the order of AllHexes.
inline std::vector<model::HexRef> HexesWithin(const model::World& w, const model::HexRef& centre,
                                              int radius) {
  std::vector<model::HexRef> near;
  for (const model::HexRef& h : AllHexes(w))
    if (geometry::SmallHexDistance(w, centre, h) <= radius) near.push_back(h);
  return near;
}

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
