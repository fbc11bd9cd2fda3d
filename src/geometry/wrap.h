#pragma once
// The world wraps around in both axes: a column or row number, however far
// outside the world, is reduced into 1..size before the world is addressed.

namespace geometry {

// v reduced into 1..size; 0 when there is no world (size <= 0).
constexpr int Wrap(int v, int size) {
  if (size <= 0) return 0;
  int r = (v - 1) % size;
  return (r < 0 ? r + size : r) + 1;
}

}  // namespace geometry
