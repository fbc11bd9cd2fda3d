#pragma once
// Geometry is computed in extended floating point and rounded to the nearest
// integer, a half going to the even neighbour.  Every such rounding goes
// through this one helper.

#include <cmath>

namespace geometry {

inline long RoundHalfEven(long double v) {
  long double r = std::nearbyint(v);  // the default rounding mode is to nearest, ties to even
  return static_cast<long>(r);
}

// sin 60 degrees in extended precision, from pi / 3.
inline long double Sin60() { return std::sin(3.14159265358979323846264338327950288L / 3.0L); }

}  // namespace geometry
