#include "geometry/rounding.h"

#include <gtest/gtest.h>

namespace geometry {
namespace {

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  struct Case {
    long double v;
    long expected;
  };
  const Case cases[] = {{0.5L, 0},   {1.5L, 2},  {2.5L, 2},   {-0.5L, 0},
                        {-1.5L, -2}, {0.49L, 0}, {6.062L, 6}, {17.32L, 17}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.v), c.expected) << double(c.v);
}

// A true half p / q is exactly representable, and any other quotient lies at
// least 1 / 2q away from a half, so the extended quotient rounds the same.
TEST(RoundRatio, AgreesWithRoundingTheQuotientOverAWholeRange) {
  for (long q = 1; q <= 64; ++q) {
    for (long p = -300; p <= 300; ++p) {
      ASSERT_EQ(RoundRatio(p, q), RoundHalfEven(static_cast<long double>(p) / q))
          << p << " / " << q;
    }
  }
}

TEST(RoundRatio, NoDivisorGivesZero) {
  EXPECT_EQ(RoundRatio(5, 0), 0);
  EXPECT_EQ(RoundRatio(-5, -2), 0);
}

}  // namespace
}  // namespace geometry
