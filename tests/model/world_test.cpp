#include "model/world.h"

#include <gtest/gtest.h>

namespace model {
namespace {

TEST(BlockRule, SizesOfEveryBlock) {
  struct Case {
    int x, y;
    std::array<BlockSize, 9> blocks;
  };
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
  EXPECT_EQ(Address(w, 16, 9, 5).Start, 816 + 4);
  SetUpBlocks(w, 42, 27);
  EXPECT_EQ(Address(w, 42, 27, 48).Karte, 8);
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

TEST(OrteWord, PlaceAndMine) {
  uint16_t word = 2 * 8192 + 5;
  EXPECT_EQ(word, 16389);
  EXPECT_EQ(PlaceNumber(word), 5);
  EXPECT_EQ(MineCode(word), 2);
}

}  // namespace
}  // namespace model
