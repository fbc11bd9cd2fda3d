#include "rules/sightings.h"

#include <gtest/gtest.h>

#include "support/map_fixture.h"

namespace rules {
namespace {

// A letter in lower case is the empire's letter, as it is for --share a:b
// and --empires: both are taken, or both refused when the empire is not
// played.
TEST(Sightings, ALowerCaseLetterIsTheEmpireInUpperCase) {
  const model::World w = fixture::BlankWorld(4, 2);
  const SightingsRead read = ParseSightings("a 2/1:5 1\nB 1/1:1\nq 1/1:1\n", w, "AB");
  ASSERT_EQ(read.Sightings.size(), 2u);
  EXPECT_EQ(read.Sightings[0].Empire, 'A');
  EXPECT_EQ(read.Sightings[0].At, (model::HexRef{2, 1, 5}));
  EXPECT_EQ(read.Sightings[0].Radius, 1);
  ASSERT_EQ(read.Errors.size(), 1u);
  EXPECT_EQ(read.Errors[0].Line, 3);
  EXPECT_EQ(read.Errors[0].Reason, "unknown empire q");
}

}  // namespace
}  // namespace rules
