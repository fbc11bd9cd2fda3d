#pragma once
// Geometry reads only the world's size; a world without blocks will do.

#include "model/world.h"

namespace geometry {

inline model::World WorldOfSize(int mapXSize, int mapYSize) {
  model::World w;
  w.MapXSize = static_cast<uint8_t>(mapXSize);
  w.MapYSize = static_cast<uint8_t>(mapYSize);
  return w;
}

}  // namespace geometry
