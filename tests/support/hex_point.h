#pragma once
// Where a test points to hit a small hex: the screen point of its centre
// under a view of the map window, as a point or as the "x y" of a script's
// click or drag step.

#include <string>

#include "geometry/hex_layout.h"
#include "model/world.h"
#include "modes/navigation.h"

namespace testing_support {

inline geometry::Point HexCentre(const model::World& w, const modes::MapView& v, int gx, int gy,
                                 int n) {
  return geometry::SmallHexCenter(w, v.Size(), v.TX, v.TY, gx, gy, n);
}

inline std::string HexPoint(const model::World& w, const modes::MapView& v, int gx, int gy, int n) {
  const geometry::Point p = HexCentre(w, v, gx, gy, n);
  return std::to_string(p.X) + " " + std::to_string(p.Y);
}

}  // namespace testing_support
