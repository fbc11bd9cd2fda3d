#pragma once
// Every small hex of a world, and those within a number of steps of one
// by the distance round the wrap.

#include <vector>

#include "geometry/hex_grid.h"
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

}  // namespace fixture
