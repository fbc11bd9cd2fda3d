#pragma once
// Geometry is computed in extended floating point and rounded to the nearest
// integer, a half going to the even neighbour.  Every such rounding goes
// through this one helper; where the value is a ratio of whole numbers,
// RoundRatio gives the same rounding exactly.

#include <cmath>

namespace geometry {

inline long RoundHalfEven(long double v) {
  long double r = std::nearbyint(v);  // the default rounding mode is to nearest, ties to even
  return static_cast<long>(r);
}

// p / q rounded to the nearest integer, a half going to the even neighbour,
// without leaving whole numbers: a floating quotient can land an ulp beside
// an exact half and round the wrong way.  q must be positive; q <= 0 gives 0.
constexpr long RoundRatio(long p, long q) {
  if (q <= 0) return 0;
  long quotient = p / q;
  long remainder = p % q;
  if (remainder < 0) {  // make it the floor quotient, remainder in 0..q-1
    remainder += q;
    --quotient;
  }
  if (2 * remainder > q || (2 * remainder == q && quotient % 2 != 0)) ++quotient;
  return quotient;
}

// The one pi of the program, in extended precision: every angle of the
// hexes, the compass and the mine symbols is taken from it.
constexpr long double Pi = 3.14159265358979323846264338327950288L;

// sin 60 degrees in extended precision, from pi / 3.
inline long double Sin60() {
  return std::sin(Pi / 3.0L);
}

}  // namespace geometry
