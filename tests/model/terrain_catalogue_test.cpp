/*
 * Checks the terrain catalogue, in which a Selection pairs a category (TSwitch) with an entry
 * number (Terrain). The tests pin how a selection maps to a type code, a display name and a sample
 * hex record, and how a code maps back to a name. The walk tests step through the entries in both
 * directions as one closed ring, with TPossib giving the number of entries per category.
 */
#include "model/terrain_catalogue.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/cp437.h"

namespace model {
namespace {

TEST(GetTType, CodesOfAllTerrains) {
  const uint8_t codes[22] = {0x00, 0x01, 0x06, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x42, 0x43,
                             0x44, 0x45, 0x46, 0x62, 0x63, 0x64, 0x65, 0x66, 0x88, 0x89, 0x8A};
  std::set<uint8_t> seen;
  for (int e = 1; e <= 22; ++e) {
    EXPECT_EQ(GetTType(e), codes[e - 1]) << "terrain " << e;
    // The mark bit must be clear in the plain codes, so that a marked code still tells its
    // terrain: 0x32 is 0x22 plus the mark.
    EXPECT_EQ(GetTType(e) & WasteMark, 0) << "terrain " << e;
    seen.insert(GetTType(e));
  }
  EXPECT_EQ(seen.size(), 22u);
}

TEST(GetTString, NamesInCodePage437) {
  const std::pair<Selection, std::string> cases[] = {
      {{0, 1}, "Wasser"},
      {{0, 2}, "PackEis"},
      {{0, 3}, "Eiswüste"_cp.str()},
      {{0, 8}, "Tieflandeiswüste"_cp.str()},
      {{0, 9}, "Tieflanddschungel"},
      {{0, 14}, "Hochlandeiswüste"_cp.str()},
      {{0, 17}, "Berglandwüste"_cp.str()},
      {{0, 22}, "Vulcan"},
      {{1, 1}, "Ödland"_cp.str()},
      {{1, 5}, "Ödland"_cp.str()},
      {{2, 1}, "Burg"},
      {{2, 3}, "Festungstadt"},
      {{2, 5}, "Festungshauptstadt"},
      {{2, 6}, "Ruine"},
      {{3, 1}, "Mine : Edelsteine"},
      {{3, 6}, "Mine : Eisen"},
      {{3, 7}, "Mine : ?"},
      {{4, 0}, "Wall"},
      {{5, 1}, "Straße"_cp.str()},
      {{6, 0}, "Fluß"_cp.str()},
  };
  for (const auto& [s, name] : cases) {
    EXPECT_EQ(GetTString(s.TSwitch, s.Terrain), name) << int(s.TSwitch) << "," << int(s.Terrain);
  }
  // The raw bytes are pinned because the cases above use _cp on the expected side too, and a wrong
  // conversion could match itself. Each letter takes one byte, so the ß of Straße stands at index
  // 4.
  EXPECT_EQ("Ödland"_cp.str()[0], '\x99');
  EXPECT_EQ("Straße"_cp.str()[4], '\xE1');
}

TEST(GetTString, PairsOutsideTheTableGiveAMark) {
  for (auto [ts, t] : {std::pair{0, 0}, {0, 23}, {2, 0}, {2, 7}, {7, 1}, {255, 255}})
    EXPECT_EQ(GetTString(ts, t), "?") << ts << "," << t;
}

TEST(CatalogueWalk, ForwardVisitsAll38EntriesInOrderAndBackReversesIt) {
  std::vector<Selection> ring;
  Selection s{0, 1};
  do {
    ring.push_back(s);
    s = StepForward(s);
  } while (!(s == Selection{0, 1}) && ring.size() < 100);
  ASSERT_EQ(ring.size(), 38u);
  int index = 0;
  for (uint8_t k = 0; k < 7; ++k)
    for (uint8_t e = 1; e <= TPossib[k]; ++e, ++index) EXPECT_EQ(ring[index], (Selection{k, e}));
  // The modulo closes the ring: for the last entry, stepping back from {0, 1} must give {6, 1}.
  for (std::size_t i = 0; i < ring.size(); ++i)
    EXPECT_EQ(StepBack(ring[(i + 1) % ring.size()]), ring[i]) << "entry " << i;
}

TEST(CatalogueWalk, WrapsAtTheCategoryBorders) {
  EXPECT_EQ(StepForward({0, 22}), (Selection{1, 1}));
  EXPECT_EQ(StepBack({0, 1}), (Selection{6, 1}));
  EXPECT_EQ(StepForward({6, 1}), (Selection{0, 1}));
  EXPECT_EQ(StepBack({2, 1}), (Selection{1, 1}));
  EXPECT_EQ(StepBack({4, 1}), (Selection{3, 6}));
}

TEST(SampleHex, RecordPerCategory) {
  // Plain terrains carry their type code in the first field, the other categories 0xE0 plus the
  // category number.
  const std::pair<Selection, HexFeld> cases[] = {
      {{0, 1}, {0x00, 0, 0, 0, 0, ' '}},     {{0, 22}, {0x8A, 0, 0, 0, 0, ' '}},
      {{1, 1}, {0xE1, 0, 0, 0, 0, ' '}},     {{2, 4}, {0xE2, 4, 0, 0, 0, ' '}},
      {{3, 6}, {0xE3, 49152, 0, 0, 0, ' '}}, {{4, 1}, {0xE4, 0, 0, 0, 0, ' '}},
      {{5, 1}, {0xE5, 0, 0, 0, 0, ' '}},     {{6, 1}, {0xE6, 0, 0, 0, 0, ' '}},
  };
  for (const auto& [s, expected] : cases)
    EXPECT_EQ(SampleHex(s), expected) << int(s.TSwitch) << "," << int(s.Terrain);
}

// A code's name: the catalogue's, the waste mark as a suffix, nothing for a
// code of no terrain (the unexplored and the samples among them).
TEST(TerrainName, NamesACodeWithItsWasteMark) {
  const std::pair<uint8_t, std::string> cases[] = {
      {0x00, "Wasser"_cp.str()},
      {0x22, "Tiefland"_cp.str()},
      {0x32, "Tiefland, Ödland"_cp.str()},
      {0x8A, GetTString(CatTerrain, 22)},
      {0xA0, ""},
      {0xE1, ""},
      {0x07, ""},
  };
  for (const auto& [code, name] : cases) EXPECT_EQ(TerrainName(code), name) << int(code);
}

}  // namespace
}  // namespace model
