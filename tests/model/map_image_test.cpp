/*
 * Checks the byte image of a map in both directions: encoding a World, decoding it back, and
 * refusing damaged images. The offsets used here follow one layout: two size bytes, nine block
 * sections with two size bytes and 7-byte hex records, then 1000 place records of 46 bytes. Worlds
 * come from the fixture, are encoded, in some tests altered at a computed offset, and then decoded
 * or compared. The last test covers FirstDifference, which the round trip uses to explain a
 * mismatch.
 */
#include "model/map_image.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/cp437.h"
#include "support/map_fixture.h"

namespace model {
namespace {

TEST(EncodeMap, LayoutOfATwoByOneWorld) {
  World w = fixture::BlankWorld(2, 1);
  w.Map[0].Map[0] = {0x22, 0x4005, 1, 2, 4, 'K'};
  // Record 95 is the last of 2 * 48 small hexes. Its word 0xE3E8 is 7 * 8192 + 1000, mine code 7
  // with place 1000, and is stored low byte first.
  w.Map[0].Map[95] = {0x8A, 0xE3E8, 0x3F, 0, 0x20, 'Z'};
  w.Orte[1] = {3, 'K', "Burg Ä"_cp.str(), 1, 1, 1};
  w.Orte[1000] = {6, 'Z', std::string(40, 'n'), 2, 1, 48};
  std::vector<uint8_t> image = EncodeMap(w);

  // 2 header bytes, 2 + 96 * 7 = 674 for block 0, 8 * 2 = 16 for the empty blocks and 1000 * 46
  // for the places give 46692.
  ASSERT_EQ(image.size(), 46692u);
  EXPECT_EQ(image.size(), MapFileSize(2, 1));
  EXPECT_EQ(image[0], 2);
  EXPECT_EQ(image[1], 1);
  EXPECT_EQ(image[2], 2);  // block 0
  EXPECT_EQ(image[3], 1);
  const std::vector<uint8_t> first(image.begin() + 4, image.begin() + 11);
  EXPECT_EQ(first, (std::vector<uint8_t>{0x22, 0x05, 0x40, 1, 2, 4, 'K'}));
  const std::vector<uint8_t> last(image.begin() + 4 + 95 * 7, image.begin() + 4 + 96 * 7);
  EXPECT_EQ(last, (std::vector<uint8_t>{0x8A, 0xE8, 0xE3, 0x3F, 0, 0x20, 'Z'}));
  std::size_t pos = 4 + 672;
  // An absent block still takes its two size bytes, so pos moves from 676 to 692, where the places
  // start.
  for (int k = 1; k <= 8; ++k, pos += 2) {
    EXPECT_EQ(image[pos], 0) << "block " << k;
    EXPECT_EQ(image[pos + 1], 0) << "block " << k;
  }
  ASSERT_EQ(pos, 46692u - 46000u);
  const std::vector<uint8_t> place1(image.begin() + pos, image.begin() + pos + 11);
  EXPECT_EQ(place1, (std::vector<uint8_t>{3, 'K', 6, 'B', 'u', 'r', 'g', ' ', 0x8E, 0, 0}));
  EXPECT_EQ(image[pos + 43], 1);
  EXPECT_EQ(image[pos + 45], 1);
  // Place n sits at (n - 1) * 46, since place 0 has no record. The 40 name bytes end at offset 42,
  // and the position fills 43 to 45.
  std::size_t place1000 = pos + 999 * 46;
  EXPECT_EQ(image[place1000], 6);
  EXPECT_EQ(image[place1000 + 2], 40);
  EXPECT_EQ(image[place1000 + 42], 'n');
  EXPECT_EQ(image[place1000 + 43], 2);
  EXPECT_EQ(image[place1000 + 45], 48);
  // A free place: kind 0, blank owner, empty name, zero position.
  const std::vector<uint8_t> free(image.begin() + pos + 46, image.begin() + pos + 92);
  std::vector<uint8_t> expected(46, 0);
  expected[1] = ' ';
  EXPECT_EQ(free, expected);
}

TEST(EncodeMap, SizeFollowsTheBlockRule) {
  for (auto [x, y] : {std::pair{2, 1}, {14, 9}, {16, 10}, {42, 27}}) {
    EXPECT_EQ(EncodeMap(fixture::BlankWorld(x, y)).size(), MapFileSize(x, y)) << x << "x" << y;
  }
  // 2 + 9 * 2 + 42 * 27 * 48 * 7 + 46000 = 427044; the literal keeps encoder and size function
  // from agreeing on a wrong rule.
  EXPECT_EQ(MapFileSize(42, 27), 427044u);
}

TEST(DecodeMap, RoundTripsByteForByte) {
  for (auto [x, y] : {std::pair{2, 1}, {16, 10}, {30, 19}, {42, 27}}) {
    SCOPED_TRACE(testing::Message() << x << "x" << y);
    World original = fixture::PatternedWorld(x, y);
    std::vector<uint8_t> image = EncodeMap(original);
    World loaded;
    std::string reason;
    ASSERT_TRUE(DecodeMap(image, loaded, reason)) << reason;
    EXPECT_TRUE(loaded == original);
    EXPECT_EQ(fixture::FirstDifference(image, EncodeMap(loaded)), "");
  }
}

TEST(DecodeMap, IgnoresBytesAfterThePlaceTable) {
  World original = fixture::PatternedWorld(4, 3);
  std::vector<uint8_t> image = EncodeMap(original);
  image.insert(image.end(), {1, 2, 3, 4, 5});
  World loaded;
  std::string reason;
  ASSERT_TRUE(DecodeMap(image, loaded, reason)) << reason;
  EXPECT_TRUE(loaded == original);
}

TEST(DecodeMap, ReadsANameLengthAbove40As40) {
  World original = fixture::BlankWorld(2, 1);
  original.Orte[7] = {1, 'A', std::string(40, 'q'), 2, 1, 5};
  std::vector<uint8_t> image = EncodeMap(original);
  // Place 7 is the seventh record, hence 6 * 46; its length byte follows kind and owner.
  std::size_t lengthByte = MapFileSize(2, 1) - 46000 + 6 * 46 + 2;
  // Taken literally, even 41 would run into the position byte at offset 43.
  for (uint8_t length : {41, 200, 255}) {
    image[lengthByte] = length;
    World loaded;
    std::string reason;
    ASSERT_TRUE(DecodeMap(image, loaded, reason)) << reason;
    EXPECT_EQ(loaded.Orte[7].Name, std::string(40, 'q'));
    EXPECT_EQ(loaded.Orte[7].GrossHexX, 2);  // the position is not taken for name bytes
    EXPECT_EQ(loaded.Orte[7].KleinHex, 5);
  }
}

TEST(DecodeMap, AcceptsAMineCodeOfSevenAndPlace1000) {
  World original = fixture::BlankWorld(2, 1);
  original.Map[0].Map[3].Orte = model::OrteWord(1000, 7);
  World loaded;
  std::string reason;
  EXPECT_TRUE(DecodeMap(EncodeMap(original), loaded, reason)) << reason;
}

// Every broken shape is refused with a reason, and the world in memory is the
// one it was, blocks and places included.
TEST(DecodeMap, RefusesBrokenFilesAndKeepsTheWorld) {
  // 16 x 10 gives blocks 0, 1, 3 and 4 the sizes 14x9, 2x9, 14x1 and 2x1, so block 2 is an absent
  // one between present ones.
  const std::vector<uint8_t> good = EncodeMap(fixture::BlankWorld(16, 10));
  const std::size_t block1 = 2 + 2 + 14 * 9 * 336;  // offset of block 1's XSize
  const std::size_t firstHex = 4;
  struct Case {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> damage;
  };
  // The damage starts from a valid image, so the named fault is what causes the refusal. Cutting
  // at block1 + 1, for example, leaves block 1 its XSize but no YSize, and width 44 is even but
  // above the largest width, 42.
  const Case cases[] = {
      {"empty file", [](auto& b) { b.clear(); }},
      {"one byte", [](auto& b) { b.resize(1); }},
      {"no block sections", [](auto& b) { b.resize(2); }},
      {"cut inside block 0", [](auto& b) { b.resize(1000); }},
      {"cut before block 1", [&](auto& b) { b.resize(block1 + 1); }},
      {"place table one byte short", [](auto& b) { b.pop_back(); }},
      {"odd width", [](auto& b) { b[0] = 15; }},
      {"width 0", [](auto& b) { b[0] = 0; }},
      {"width 44", [](auto& b) { b[0] = 44; }},
      {"width 255", [](auto& b) { b[0] = 255; }},
      {"height 0", [](auto& b) { b[1] = 0; }},
      {"height 28", [](auto& b) { b[1] = 28; }},
      {"block 0 narrower than the rule", [](auto& b) { b[2] = 13; }},
      {"block 0 lower than the rule", [](auto& b) { b[3] = 8; }},
      {"block 0 wider than 14", [](auto& b) { b[2] = 15; }},
      {"block 1 absent",
       [&](auto& b) {
         b[block1] = 0;
         b[block1 + 1] = 0;
       }},
      {"block 1 with the sizes of block 0", [&](auto& b) { b[block1] = 14; }},
      {"block 2 present", [&](auto& b) { b[block1 + 2 + 2 * 9 * 336] = 1; }},
      {"place number 1001",
       [&](auto& b) {
         // Low byte first, E9 03 reads as 0x03E9 = 1001, one past the last place.
         b[firstHex + 1] = 0xE9;
         b[firstHex + 2] = 0x03;
       }},
      {"place number 1023",
       [&](auto& b) {
         b[firstHex + 1] = 0xFF;
         b[firstHex + 2] = 0x03;
       }},
      {"bit 10 of Orte", [&](auto& b) { b[firstHex + 2] = 0x04; }},
      {"bit 12 of Orte, far into the map",
       [&](auto& b) { b[block1 + 2 + (2 * 9 * 48 - 1) * 7 + 2] = 0x10; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> image = good;
    c.damage(image);
    // This world differs in size from the image, so a refused load that had already resized or
    // filled blocks would show up in the comparison.
    World w = fixture::PatternedWorld(4, 3);
    const World before = w;
    std::string reason;
    EXPECT_FALSE(DecodeMap(image, w, reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(reason.find('\n'), std::string::npos);
    EXPECT_TRUE(w == before);
  }
}

TEST(FirstDifference, NamesThePartOfTheLayout) {
  const World base = fixture::PatternedWorld(16, 10);
  const std::vector<uint8_t> image = EncodeMap(base);
  struct Case {
    const char* expected;
    std::function<void(World&)> change;
  };
  // Hex 49 of block 0 is 48 + 1, so it lies in the second great hex as small hex 2. Flipping
  // 0x2000 touches bit 13 of Orte and so its high byte alone.
  const Case cases[] = {
      {"block 0 small hex 49 (great hex 2,1 small hex 2) field Waelle: expected 49, got 0",
       [](World& w) { w.Map[0].Map[49].Waelle = 0; }},
      {"block 4 small hex 95 (great hex 16,10 small hex 48) field Besitzer",
       [](World& w) { w.Map[4].Map[95].Besitzer = '?'; }},
      {"block 1 small hex 0 (great hex 15,1 small hex 1) field Orte (high byte)",
       [](World& w) { w.Map[1].Map[0].Orte ^= 0x2000; }},
      {"place 500 field Name[2]", [](World& w) { w.Orte[500].Name[2] = '!'; }},
      {"place 1000 field KleinHex", [](World& w) { w.Orte[1000].KleinHex = 0; }},
      {"place 3 field OrtType", [](World& w) { w.Orte[3].OrtType = 1; }},
  };
  for (const Case& c : cases) {
    World w = base;
    c.change(w);
    // Searching backwards from position 0 can match just at the start, so this is a prefix test
    // and an entry may omit the values that follow.
    EXPECT_EQ(fixture::FirstDifference(image, EncodeMap(w)).rfind(c.expected, 0), 0u)
        << fixture::FirstDifference(image, EncodeMap(w));
  }
  std::vector<uint8_t> longer = image;
  longer.push_back(0);
  EXPECT_EQ(fixture::FirstDifference(image, longer).rfind("length: expected", 0), 0u);
  std::vector<uint8_t> resized = image;
  resized[0] = 14;
  EXPECT_EQ(fixture::FirstDifference(image, resized).rfind("header MapXSize", 0), 0u);
  EXPECT_EQ(fixture::FirstDifference(image, image), "");
}

}  // namespace
}  // namespace model
