/*
 * Checks the two files kept for a player: the bitmap of explored hexes, and the map cut down to
 * what that bitmap shows. The bitmap tests compare written bytes and decode good and damaged
 * input. The map tests fill a full world and a bitmap, call BuildWorkingMap on the state that ties
 * them together, and then compare the player's world with the full one, hex by hex and place by
 * place. Failed writes must report failure and leave what stood at the name.
 */
#include "rules/player_map_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/map_image.h"
#include "support/map_fixture.h"
#include "support/scratch_dir.h"

namespace rules {
namespace {

namespace fs = std::filesystem;

// Each test works in a directory of its own.
class InTemporaryDirectory : public ::testing::Test {
 protected:
  // The tests write only below this directory, so they cannot meet each other's files.
  testing_support::ScratchDir dir;
};

// As 29 is odd, 256 bytes in a row all differ (7, 36, 65, ...), so a bitmap that is shifted or has
// bytes swapped does not compare equal.
ASichtbarFeld Pattern(int x, int y) {
  ASichtbarFeld v(VisibSize(x, y));
  for (std::size_t i = 0; i < v.size(); ++i) v[i] = static_cast<uint8_t>(i * 29 + 7);
  return v;
}

using VisibilityFile = InTemporaryDirectory;

TEST_F(VisibilityFile, IsTheTwoSizesThenTheBitmap) {
  const ASichtbarFeld v = Pattern(4, 3);
  ASSERT_TRUE(WriteVisibilityFile(dir / "turn", 4, 3, v));
  std::vector<uint8_t> expected{4, 3};
  expected.insert(expected.end(), v.begin(), v.end());
  EXPECT_EQ(fixture::ReadBytes(dir / "turn"), expected);
  // Six bytes are the 48 bits of one great hex, so 4 x 3 great hexes take 72 bytes and the file
  // 74.
  EXPECT_EQ(expected.size(), 2u + 6u * 4u * 3u);

  ASichtbarFeld back;
  EXPECT_EQ(DecodeVisibility(expected, 4, 3, back), VisibilityFit::Fits);
  EXPECT_EQ(back, v);
}

TEST(VisibilityDecode, FitsOnlyWhenMadeForThisMapsSize) {
  const ASichtbarFeld v = Pattern(16, 10);
  std::vector<uint8_t> good{16, 10};
  good.insert(good.end(), v.begin(), v.end());
  // Changes a copy, so each case differs from the good bytes in its own way only.
  auto with = [&](auto change) {
    std::vector<uint8_t> bytes = good;
    change(bytes);
    return bytes;
  };
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    VisibilityFit result;
  };
  // The sizes are compared before the length: {4, 2, 0} is short as well, yet counts as another
  // size. With fewer than two bytes there is no pair to compare, and the answer is TooShort.
  const Case cases[] = {
      {"exact", good, VisibilityFit::Fits},
      {"extra bytes after the bitmap", with([](auto& b) {
         b.insert(b.end(), {1, 2, 3});
       }),
       VisibilityFit::Fits},
      {"another width", with([](auto& b) { b[0] = 14; }), VisibilityFit::OtherSize},
      {"another height", with([](auto& b) { b[1] = 9; }), VisibilityFit::OtherSize},
      {"another size, and short", {4, 2, 0}, VisibilityFit::OtherSize},
      {"one byte short", with([](auto& b) { b.pop_back(); }), VisibilityFit::TooShort},
      {"sizes only", {16, 10}, VisibilityFit::TooShort},
      {"one byte", {16}, VisibilityFit::TooShort},
      {"empty", {}, VisibilityFit::TooShort},
  };
  for (const Case& c : cases) {
    // Three marker bytes stand in the target beforehand. A refused input must leave them as they
    // are, and a good one must replace them, length included.
    ASichtbarFeld got(3, 0xEE);
    EXPECT_EQ(DecodeVisibility(c.bytes, 16, 10, got), c.result) << c.what;
    EXPECT_EQ(got, c.result == VisibilityFit::Fits ? v : ASichtbarFeld(3, 0xEE)) << c.what;
  }
}

TEST_F(VisibilityFile, AFailedWriteSaysSoAndLeavesTheNameAlone) {
  // A directory at the target name makes the write fail whatever the user's rights are.
  fs::create_directory(dir / "taken");
  EXPECT_FALSE(WriteVisibilityFile(dir / "taken", 2, 1, Pattern(2, 1)));
  EXPECT_TRUE(fs::is_directory(dir / "taken"));
  // Missing parent directories are not created; the write fails.
  EXPECT_FALSE(WriteVisibilityFile(dir / "no/such/dir", 2, 1, Pattern(2, 1)));
}

// A world of sea and land with places on it; the empire 'K' owns a few.
struct Scene {
  model::World w;
  // Declared after w because it is initialised from it. The state works on w itself: SetUpScene
  // fills w later and the state sees it, so a Scene is passed by reference.
  PlayerMapState s{w, {}, {}, 'K'};
};

void SetUpScene(Scene& sc) {
  sc.w = fixture::PatternedWorld(16, 10);
  // Places 1 and 2 stand on explored hexes, 500 on an unexplored one; 999
  // and 1000 are named by no small hex at all.
  for (auto& block : sc.w.Map)
    for (auto& h : block.Map) h.Orte = model::WithPlace(h.Orte, 0);
  model::Cell(sc.w, 3, 3, 1).Orte = model::OrteWord(1, 3);
  model::Cell(sc.w, 16, 10, 48).Orte = 2;
  model::Cell(sc.w, 9, 9, 9).Orte = model::OrteWord(500, 5);
  // The bitmap gets its size, all zero, before the working map is built. One toggle for each hex
  // then marks it explored; the first and the last hex of the map are among them, where an index
  // off by one would show.
  sc.s.VisibMap.assign(VisibSize(16, 10), 0);
  BuildWorkingMap(sc.s);
  for (auto [x, y, h] : {std::tuple{3, 3, 1}, {16, 10, 48}, {1, 1, 1}}) ToggleHex(sc.s, x, y, h);
}

using PlayerMapFile = InTemporaryDirectory;

TEST_F(PlayerMapFile, ShowsExploredHexesAndOnlyTheTerrainCodeForTheRest) {
  Scene sc;
  SetUpScene(sc);
  const model::World out = PlayerMapWorld(sc.s);
  EXPECT_EQ(out.MapXSize, 16);
  EXPECT_EQ(out.MapYSize, 10);
  for (int gx = 1; gx <= 16; ++gx)
    for (int gy = 1; gy <= 10; ++gy)
      for (int gh = 1; gh <= 48; ++gh) {
        // These are the three hexes that SetUpScene toggles; keep the two lists alike.
        const bool explored = (gx == 3 && gy == 3 && gh == 1) ||
                              (gx == 16 && gy == 10 && gh == 48) || (gx == 1 && gy == 1 && gh == 1);
        const model::HexFeld expected = explored
                                            ? model::Cell(sc.w, gx, gy, gh)
                                            : model::HexFeld{model::Unexplored, 0, 0, 0, 0, ' '};
        // Stops at the first wrong hex, as a general fault would otherwise report up to 16 * 10 *
        // 48 = 7680 of them.
        ASSERT_EQ(model::Cell(out, gx, gy, gh), expected) << gx << "/" << gy << ":" << gh;
      }
}

TEST_F(PlayerMapFile, KeepsOnlyThePlacesThePlayerHasSeen) {
  Scene sc;
  SetUpScene(sc);
  const model::World out = PlayerMapWorld(sc.s);
  for (int i = 1; i <= model::Places; ++i) {
    // A place stays, under its own number, if an explored hex names it: 1 on 3/3:1 and 2 on
    // 16/10:48. Other entries, 999 and 1000 among them, are empty.
    const model::Ort expected = i == 1 || i == 2 ? sc.w.Orte[i] : model::Ort{};
    EXPECT_EQ(out.Orte[i], expected) << "place " << i;
  }
  // If the fixture left entry 500 empty, the loop above would pass without anything having been
  // hidden.
  ASSERT_NE(sc.w.Orte[500].OrtType, 0) << "the fixture should hide a real place";
  // The working map the player sees keeps the whole table.
  EXPECT_EQ(sc.w.Orte[500].Name, "Ort 500");
}

TEST_F(PlayerMapFile, SavingWritesTheSameFileTwiceAndLeavesTheWorkingMapAlone) {
  Scene sc;
  SetUpScene(sc);
  // Copied after the setup, so a difference can come only from saving.
  const model::World before = sc.w;
  ASSERT_TRUE(SavePlayerMap(sc.s, dir / "player"));
  const std::vector<uint8_t> first = fixture::ReadBytes(dir / "player");
  EXPECT_EQ(sc.w, before);
  // The second save goes over an existing file, which must be replaced and not added to.
  ASSERT_TRUE(SavePlayerMap(sc.s, dir / "player"));
  EXPECT_EQ(fixture::FirstDifference(first, fixture::ReadBytes(dir / "player")), "");
  EXPECT_EQ(fixture::FirstDifference(model::EncodeMap(PlayerMapWorld(sc.s)), first), "");
  EXPECT_EQ(first.size(), model::MapFileSize(16, 10));

  model::World loaded;
  std::string reason;
  // The cut-down map must still be a valid map file for the ordinary decoder.
  EXPECT_TRUE(model::DecodeMap(first, loaded, reason)) << reason;
}

TEST_F(PlayerMapFile, AFailedSaveLeavesTheNameAlone) {
  Scene sc;
  SetUpScene(sc);
  fs::create_directory(dir / "taken");
  EXPECT_FALSE(SavePlayerMap(sc.s, dir / "taken"));
  EXPECT_TRUE(fs::is_directory(dir / "taken"));
}

// Only blank and A..Z are owners to the game; the hidden mark and any other
// byte a full map may carry reach the player as no owner.  The full map in
// memory keeps them.
TEST(PlayerMapOwners, AnOwnerThatIsNoEmpireIsWrittenAsBlank) {
  // '@' and '[' are the neighbours of 'A' and 'Z' in ASCII and test both ends of the range. The
  // first seven are no owners, the last three are; the check on n below relies on this order.
  const char owners[] = {'#', '?', 'a', '\0', '\xFF', '[', '@', ' ', 'A', 'Z'};
  model::World w = fixture::BlankWorld(2, 1);
  for (int n = 0; n < 10; ++n) {
    model::Cell(w, 1, 1, n + 1) = {0x22, static_cast<uint16_t>(n + 1), 0, 0, 0, owners[n]};
    w.Orte[n + 1] = {1, owners[n], "Ort", 1, 1, static_cast<uint8_t>(n + 1)};
  }
  // All bits are set, so every hex is explored and a blank owner cannot come from hiding.
  PlayerMapState s{w, {}, ASichtbarFeld(VisibSize(2, 1), 0xFF), 'K'};
  BuildWorkingMap(s);
  const model::World out = PlayerMapWorld(s);
  for (int n = 0; n < 10; ++n) {
    const char expected = n < 7 ? ' ' : owners[n];
    EXPECT_EQ(model::Cell(out, 1, 1, n + 1).Besitzer, expected) << n;
    EXPECT_EQ(out.Orte[n + 1].Besitzer, expected) << n;
    // OrigMap and its small hexes count from 0, so Map[n] here is hex n + 1 of great hex 1/1.
    EXPECT_EQ(s.OrigMap[0].Map[n].Besitzer, owners[n]) << n;
    EXPECT_EQ(w.Orte[n + 1].Besitzer, owners[n]) << n;
  }
}

}  // namespace
}  // namespace rules
