/*
 * Checks how a world of great hexes is cut into nine blocks and how its small hexes are addressed
 * within them. SetUpBlocks must run before Address or Position, because both work from the block
 * sizes it sets. The remaining tests cover the Orte word, which holds a place number and a mine
 * code, and the two readings of "land".
 */
#include "model/world.h"

#include <gtest/gtest.h>

namespace model {
namespace {

TEST(BlockRule, SizesOfEveryBlock) {
  struct Case {
    int x, y;
    std::array<BlockSize, 9> blocks;
  };
  // Blocks hold at most 14 columns and 9 rows and are numbered three to a row. At 16 x 10, two
  // columns spill into block 1, one row into block 3 and the corner into block 4.
  const Case cases[] = {
      {14, 9, {{{14, 9}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
      {16, 10, {{{14, 9}, {2, 9}, {0, 0}, {14, 1}, {2, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
      {2, 1, {{{2, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
      {42, 27, {{{14, 9}, {14, 9}, {14, 9}, {14, 9}, {14, 9}, {14, 9}, {14, 9}, {14, 9}, {14, 9}}}},
  };
  for (const auto& c : cases) {
    World w;
    SetUpBlocks(w, c.x, c.y);
    int total = 0;
    for (int i = 0; i < 9; ++i) {
      SCOPED_TRACE(testing::Message() << c.x << "x" << c.y << " block " << i);
      EXPECT_EQ(w.Map[i].XSize, c.blocks[i].XSize);
      EXPECT_EQ(w.Map[i].YSize, c.blocks[i].YSize);
      EXPECT_EQ(w.Map[i].Map.size(), size_t(c.blocks[i].XSize * c.blocks[i].YSize * 48));
      total += w.Map[i].XSize * w.Map[i].YSize;
    }
    EXPECT_EQ(total, c.x * c.y);
  }
}

TEST(Addressing, EdgeCasesOfTheRule) {
  World w;
  SetUpBlocks(w, 16, 10);
  EXPECT_EQ(Address(w, 15, 10, 1).Karte, 4);
  EXPECT_EQ(Address(w, 15, 10, 7).Start, 6);
  EXPECT_EQ(Address(w, 16, 9, 1).Karte, 1);
  // Great hex (16, 9) is column 2, row 9 of block 1, which is two wide: (8 * 2 + 1) * 48 = 816.
  // Small hex 5 adds 4.
  EXPECT_EQ(Address(w, 16, 9, 5).Start, 816 + 4);
  SetUpBlocks(w, 42, 27);
  EXPECT_EQ(Address(w, 42, 27, 48).Karte, 8);
  // The last record of a full block: 14 * 9 * 48 - 1 = 6047.
  EXPECT_EQ(Address(w, 42, 27, 48).Start, 6047);
}

TEST(Addressing, EverySmallHexHasItsOwnRecordAndPositionInvertsIt) {
  for (auto [x, y] : {std::pair{2, 1}, {16, 10}, {30, 20}, {42, 27}}) {
    World w;
    SetUpBlocks(w, x, y);
    std::vector<std::vector<bool>> seen(9);
    for (int i = 0; i < 9; ++i) seen[i].assign(w.Map[i].Map.size(), false);
    for (int gx = 1; gx <= x; ++gx)
      for (int gy = 1; gy <= y; ++gy)
        for (int n = 1; n <= 48; ++n) {
          CellAddress a = Address(w, gx, gy, n);
          // The bound comes first because a failed ASSERT leaves the test, which protects the
          // indexing of seen below.
          ASSERT_LT(a.Start, w.Map[a.Karte].Map.size());
          ASSERT_FALSE(seen[a.Karte][a.Start]);
          seen[a.Karte][a.Start] = true;
          CellPosition p = Position(w, a.Karte, a.Start);
          ASSERT_EQ(p.GX, gx);
          ASSERT_EQ(p.GY, gy);
          ASSERT_EQ(p.GH, n);
        }
  }
}

TEST(OrteWord, PacksPlaceAndMineApart) {
  struct Case {
    int place, mine;
    uint16_t word;
  };
  // The word is place + mine * 8192, for example 5 + 2 * 8192 = 16389 and 1000 + 7 * 8192 = 58344.
  const Case cases[] = {{5, 2, 16389}, {0, 0, 0}, {1000, 0, 1000}, {0, 1, 8192}, {1000, 7, 58344}};
  for (const Case& c : cases) {
    EXPECT_EQ(OrteWord(c.place, c.mine), c.word) << c.place << ", " << c.mine;
    EXPECT_EQ(PlaceNumber(c.word), c.place);
    EXPECT_EQ(MineCode(c.word), c.mine);
    EXPECT_EQ(HasMine(c.word), c.mine != 0);
  }
  // Either half is replaced without touching the other.
  EXPECT_EQ(WithPlace(OrteWord(17, 3), 998), OrteWord(998, 3));
  // Zero clears one half: without its place the word is still 3 * 8192 = 24576.
  EXPECT_EQ(WithPlace(OrteWord(17, 3), 0), OrteWord(0, 3));
  EXPECT_EQ(WithMine(OrteWord(17, 3), 6), OrteWord(17, 6));
  EXPECT_EQ(WithMine(OrteWord(17, 3), 0), OrteWord(17, 0));
}

// The terrain editor's land is any code above 1; the territory editor's is a
// land kind of 2 or more.  Only sea that carries the waste-land mark tells
// them apart.
TEST(Land, TheTwoMeaningsDifferOnlyForWasteMarkedSea) {
  struct Case {
    uint8_t terrain;
    bool land, landKind;
  };
  // 0x10 is above 1, yet its low four bits are 0 as for water; 0x32 has 2 there, like 0x22.
  const Case cases[] = {
      {0x00, false, false}, {0x01, false, false},                      // water, pack ice
      {0x10, true, false},  {0x11, true, false},                       // the same, laid waste
      {0x02, true, true},   {0x06, true, true},   {0x22, true, true},  // land
      {0x32, true, true},   {0x8A, true, true},   {0x9A, true, true},  // waste land
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsLand(c.terrain), c.land) << int(c.terrain);
    EXPECT_EQ(IsLandKind(c.terrain), c.landKind) << int(c.terrain);
  }
}

}  // namespace
}  // namespace model
