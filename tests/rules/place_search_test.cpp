/*
 * Checks that a place is found however its umlauts are typed. FoldName is tested by itself first,
 * then FindPlace runs over a small world whose names mix both spellings. Each search gives a text
 * and the number to start after, and 0 stands for nothing found. As "groß" and "Gross" fold alike,
 * one text steps from place 3 to 17 and round again.
 */
#include "rules/place_search.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "support/map_fixture.h"

namespace rules {
namespace {

TEST(FoldName, LowerCaseWithTheUmlautsAndSharpSSpelledOut) {
  EXPECT_EQ(FoldName("Äpfel Öde Übel ß"_cp), "aepfel oede uebel ss");
  EXPECT_EQ(FoldName("äöü"_cp), "aeoeue");
  EXPECT_EQ(FoldName("Burg 7-X"), "burg 7-x");
  EXPECT_EQ(FoldName(""), "");
}

model::World Named() {
  model::World w = fixture::BlankWorld(4, 3);
  const auto put = [&](int n, std::string_view name) {
    // Only the record is written: the places share 2/2:7 and that small hex is given no number, so
    // the search has just the records to go by.
    w.Orte[n] = {1, ' ', std::string(name), 2, 2, 7};
  };
  put(3, "Großau"_cp);
  put(17, "Grossberg");
  put(250, "Münster"_cp);
  put(999, "Muenzdorf");
  put(4, "Ohne Ort");
  w.Orte[4].GrossHexX = 5;  // beyond the world: never found
  return w;
}

TEST(FindPlace, TheNextWhoseFoldedNameStartsWithTheText) {
  const model::World w = Named();
  struct Case {
    std::string_view Text;
    uint16_t After, Found;
  };
  const Case cases[] = {
      {"GROSS", 0, 3},
      {"groß"_cp, 3, 17},
      {"Gross", 17, 3},  // round to the first
      {"mün"_cp, 0, 250},
      {"MUEN", 250, 999},
      {"muen", 999, 250},
      {"Mün"_cp, 250, 999},
      {"x", 0, 0},
      {"Ohne", 0, 0},
      {"ster", 0, 0},  // the start of the name only
      {"", 0, 0},
      // A number names its place; free or beyond the table, none.
      {"17", 0, 17},
      {"0250", 0, 250},
      {"5", 0, 0},
      {"1001", 0, 0},
      {"0", 0, 0},
      {"4", 0, 0},
      {"99999999999", 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FindPlace(w, c.Text, c.After), c.Found) << c.Text << " after " << c.After;
}

}  // namespace
}  // namespace rules
