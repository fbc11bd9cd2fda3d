#include "platform/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "platform/machine.h"

namespace platform {
namespace {

// The published first outputs of SplitMix64 from seed 1234567.
TEST(SplitMix64, GivesTheKnownSequence) {
  SplitMix64 g(1234567);
  const std::vector<uint64_t> expected{6457827717110365317u, 3203168211198807973u,
                                       9817491932198370423u, 4593380528125082431u,
                                       16408922859458223821u};
  for (uint64_t e : expected) EXPECT_EQ(g.Next(), e);
}

// The place numbers a script run gets, whatever the compiler: the editor
// draws 1 + Random(998).
TEST(Random, AFixedSeedGivesFixedNumbers) {
  SeedRandom(1);
  std::vector<uint32_t> places;
  for (int i = 0; i < 6; ++i) places.push_back(1 + Random(998));
  EXPECT_EQ(places, (std::vector<uint32_t>{518, 368, 581, 634, 672, 307}));
  SeedRandom(1);
  EXPECT_EQ(1 + Random(998), 518u) << "seeding again starts the sequence anew";
}

// A draw among the lowest 2^64 mod n values would favour the low residues; it
// is drawn again.  This seed's first draw is 5, below 2^64 mod 3 * 2^30.
TEST(SplitMix64, DrawsAgainInsteadOfFavouringLowResidues) {
  SplitMix64 g(0x83C953D1D0EE9FB1u);
  EXPECT_EQ(SplitMix64(0x83C953D1D0EE9FB1u).Next(), 5u);
  EXPECT_EQ(g.Below(3u << 30), 2816354667u);
}

TEST(SplitMix64, StaysWithinItsRange) {
  for (uint32_t n : {1u, 2u, 3u, 6u, 998u, (1u << 31) + 1, 3u << 30, UINT32_MAX}) {
    SplitMix64 g(n);
    std::set<uint32_t> seen;
    for (int i = 0; i < 2000; ++i) {
      const uint32_t r = g.Below(n);
      ASSERT_LT(r, n) << "n " << n;
      seen.insert(r);
    }
    if (n <= 6) {
      EXPECT_EQ(seen.size(), n) << "every value of 0.." << n - 1 << " comes up";
    }
  }
  EXPECT_EQ(SplitMix64(7).Below(0), 0u);
}

}  // namespace
}  // namespace platform
