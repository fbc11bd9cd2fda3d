/*
 * Writes visibility bitmaps and player maps into a scratch directory, reads them back and compares
 * the bytes, then tries inputs and targets that must be refused. The map tests share one route:
 * SetUpScene fills a world and marks three hexes explored, and what PlayerMapWorld or
 * SavePlayerMap makes of it is held against that world. A new Scene has an empty bitmap, so
 * SetUpScene has to run first. The refusal tests also check that the buffer or folder already
 * there is unchanged.
 */
#include "modes/player_map_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/map_image.h"
#include "support/map_fixture.h"
#include "support/scratch_dir.h"

namespace modes {
namespace {

namespace fs = std::filesystem;

// Each test works in a directory of its own.
class InTemporaryDirectory : public ::testing::Test {
 protected:
  testing_support::ScratchDir dir;
};

// The bytes climb by 29 and wrap at 256: 7, 36, 65, and at i = 9 the sum 268 becomes 12. As 29 is
// odd, the first 256 bytes all differ, so shifted data cannot pass for the right data.
ASichtbarFeld Pattern(int x, int y) {
  ASichtbarFeld v(VisibSize(x, y));
  for (std::size_t i = 0; i < v.size(); ++i) v[i] = static_cast<uint8_t>(i * 29 + 7);
  return v;
}

using VisibilityFile = InTemporaryDirectory;

TEST_F(VisibilityFile, IsTheTwoSizesThenTheBitmap) {
  const ASichtbarFeld v = Pattern(4, 3);
  ASSERT_TRUE(WriteVisibilityFile(dir / "turn", 4, 3, v));
  // Each size takes one byte, so the bitmap begins at offset 2; for 4 by 3 the file has 2 + 72 =
  // 74 bytes.
  std::vector<uint8_t> expected{4, 3};
  expected.insert(expected.end(), v.begin(), v.end());
  EXPECT_EQ(fixture::ReadBytes(dir / "turn"), expected);
  EXPECT_EQ(expected.size(), 2u + 6u * 4u * 3u);

  ASichtbarFeld back;
  EXPECT_EQ(ReadVisibilityFile(dir / "turn", 4, 3, back), VisibilityRead::Loaded);
  EXPECT_EQ(back, v);
}

TEST_F(VisibilityFile, IsReadOnlyWhenMadeForThisMapsSize) {
  const ASichtbarFeld v = Pattern(16, 10);
  std::vector<uint8_t> good{16, 10};
  good.insert(good.end(), v.begin(), v.end());
  // Each damaged file starts from a fresh copy, so no change carries over into the next case.
  auto with = [&](auto change) {
    std::vector<uint8_t> bytes = good;
    change(bytes);
    return bytes;
  };
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    VisibilityRead result;
  };
  const Case cases[] = {
      {"exact", good, VisibilityRead::Loaded},
      {"extra bytes after the bitmap", with([](auto& b) {
         // The full bitmap of 960 bytes comes first, so the surplus does not matter; the
         // comparison with v below shows that it stays out of the result.
         b.insert(b.end(), {1, 2, 3});
       }),
       VisibilityRead::Loaded},
      {"another width", with([](auto& b) { b[0] = 14; }), VisibilityRead::Refused},
      {"another height", with([](auto& b) { b[1] = 9; }), VisibilityRead::Refused},
      {"one byte short", with([](auto& b) { b.pop_back(); }), VisibilityRead::Refused},
      {"sizes only", {16, 10}, VisibilityRead::Refused},
      {"one byte", {16}, VisibilityRead::Refused},
      {"empty", {}, VisibilityRead::Refused},
  };
  for (const Case& c : cases) {
    fixture::WriteBytes(dir / "last", c.bytes);
    // Three marker bytes, where a loaded bitmap has 960: a refused read that cleared, resized or
    // half filled the buffer would show.
    ASichtbarFeld got(3, 0xEE);
    EXPECT_EQ(ReadVisibilityFile(dir / "last", 16, 10, got), c.result) << c.what;
    EXPECT_EQ(got, c.result == VisibilityRead::Loaded ? v : ASichtbarFeld(3, 0xEE)) << c.what;
  }
  ASichtbarFeld got;
  EXPECT_EQ(ReadVisibilityFile(dir / "nowhere", 16, 10, got), VisibilityRead::Missing);
  // Neither a folder nor a pipe is a file of last turn's data; reading the
  // pipe would wait for ever.
  fs::create_directory(dir / "folder");
  EXPECT_EQ(ReadVisibilityFile(dir / "folder", 16, 10, got), VisibilityRead::Missing);
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  EXPECT_EQ(ReadVisibilityFile(dir / "pipe", 16, 10, got), VisibilityRead::Missing);
}

TEST_F(VisibilityFile, AFailedWriteSaysSoAndLeavesTheNameAlone) {
  fs::create_directory(dir / "taken");
  EXPECT_FALSE(WriteVisibilityFile(dir / "taken", 2, 1, Pattern(2, 1)));
  EXPECT_TRUE(fs::is_directory(dir / "taken"));
  EXPECT_FALSE(WriteVisibilityFile(dir / "no/such/dir", 2, 1, Pattern(2, 1)));
}

// A world of sea and land with places on it; the empire 'K' owns a few.
struct Scene {
  // Declared before s because members are initialised in order of declaration and s is initialised
  // from w.
  model::World w;
  PlayerMapState s{w, {}, {}, 'K'};
};

void SetUpScene(Scene& sc) {
  sc.w = fixture::PatternedWorld(16, 10);
  // Places 1 and 2 stand on explored hexes, 500 on an unexplored one; 999
  // and 1000 are named by no small hex at all.
  for (auto& block : sc.w.Map)
    for (auto& h : block.Map) h.Orte = model::WithPlace(h.Orte, 0);
  model::Cell(sc.w, 3, 3, 1).Orte = model::OrteWord(1, 3);
  // The last small hex of the last cell, so the upper end of every index is used too.
  model::Cell(sc.w, 16, 10, 48).Orte = 2;
  model::Cell(sc.w, 9, 9, 9).Orte = model::OrteWord(500, 5);
  // The bitmap must be all zero before the toggles, since a toggle flips a hex: one already
  // explored would be hidden instead.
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
        const bool explored = (gx == 3 && gy == 3 && gh == 1) ||
                              (gx == 16 && gy == 10 && gh == 48) || (gx == 1 && gy == 1 && gh == 1);
        // Nothing of a hidden hex may leak, not even that it has an owner or a place.
        const model::HexFeld expected = explored
                                            ? model::Cell(sc.w, gx, gy, gh)
                                            : model::HexFeld{model::Unexplored, 0, 0, 0, 0, ' '};
        // ASSERT ends the test at the first wrong hex; otherwise one mistake could print up to
        // 7680 messages.
        ASSERT_EQ(model::Cell(out, gx, gy, gh), expected) << gx << "/" << gy << ":" << gh;
      }
}

TEST_F(PlayerMapFile, KeepsOnlyThePlacesThePlayerHasSeen) {
  Scene sc;
  SetUpScene(sc);
  const model::World out = PlayerMapWorld(sc.s);
  for (int i = 1; i <= model::Places; ++i) {
    // Place 500 has a hex, but an unexplored one, and 999 and 1000 have none; they must all come
    // out as an empty Ort.
    const model::Ort expected = i == 1 || i == 2 ? sc.w.Orte[i] : model::Ort{};
    EXPECT_EQ(out.Orte[i], expected) << "place " << i;
  }
  ASSERT_NE(sc.w.Orte[500].OrtType, 0) << "the fixture should hide a real place";
  // The working map the player sees keeps the whole table.
  EXPECT_EQ(sc.w.Orte[500].Name, "Ort 500");
}

TEST_F(PlayerMapFile, SavingWritesTheSameFileTwiceAndLeavesTheWorkingMapAlone) {
  Scene sc;
  SetUpScene(sc);
  const model::World before = sc.w;
  ASSERT_TRUE(SavePlayerMap(sc.s, dir / "player"));
  const std::vector<uint8_t> first = fixture::ReadBytes(dir / "player");
  // Hidden hexes are blanked in what is written, not in the world, where the player would lose
  // them for the rest of the session.
  EXPECT_EQ(sc.w, before);
  ASSERT_TRUE(SavePlayerMap(sc.s, dir / "player"));
  EXPECT_EQ(fixture::FirstDifference(first, fixture::ReadBytes(dir / "player")), "");
  EXPECT_EQ(fixture::FirstDifference(model::EncodeMap(PlayerMapWorld(sc.s)), first), "");
  EXPECT_EQ(first.size(), model::MapFileSize(16, 10));

  // The right size alone does not make a usable map, so the decoder has to accept the bytes as
  // well.
  model::World loaded;
  std::string reason;
  EXPECT_TRUE(model::DecodeMap(first, loaded, reason)) << reason;
}

TEST_F(PlayerMapFile, AFailedSaveLeavesTheNameAlone) {
  Scene sc;
  SetUpScene(sc);
  fs::create_directory(dir / "taken");
  EXPECT_FALSE(SavePlayerMap(sc.s, dir / "taken"));
  EXPECT_TRUE(fs::is_directory(dir / "taken"));
}

using FileNames = InTemporaryDirectory;

TEST_F(FileNames, AreTheSameFileHoweverTheyAreWritten) {
  fs::create_directory(dir / "dir");
  fixture::WriteBytes(dir / "map", {1, 2});
  // The same bytes as in map but another file, so comparing contents would give the wrong answer.
  fixture::WriteBytes(dir / "other", {1, 2});
  fs::create_hard_link(dir / "map", dir / "dir/hard");
  // A relative link target is resolved from the link's own folder: from dir, ../map leads to the
  // map one level up.
  fs::create_symlink("../map", dir / "dir/soft");
  // Names relative to the working directory, as typed, and one absolute.
  const std::string at = fs::relative(dir.Path()).string() + "/";
  struct Case {
    std::string a, b;
    bool same;
  };
  const Case cases[] = {
      {at + "map", at + "map", true},
      {at + "map", at + "./map", true},
      {at + "map", at + "dir/../map", true},
      {at + "map", dir / "map", true},
      {at + "map", at + "dir/hard", true},
      {at + "map", at + "dir/soft", true},
      {at + "map", at + "other", false},
      {at + "map", at + "dir", false},
      {at + "new", at + "./new", true},  // neither exists yet
      {at + "new", at + "dir/../new", true},
      {at + "new", at + "newer", false},
      {at + "map", "", false},
  };
  for (const Case& c : cases) EXPECT_EQ(SameFile(c.a, c.b), c.same) << c.a << " vs " << c.b;
}

}  // namespace
}  // namespace modes
