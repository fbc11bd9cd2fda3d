/*
 * Draws one hex at a time with DrawSmallHex and checks its picture against positions and colours
 * that follow from the hex size. A test fills in a HexFeld, draws it through the fixture and reads
 * the screen back as single pixels, as the set of pixels of one colour or as a whole image.
 * Between cases the device is cleared, since leftovers would count. The tests change the fixture's
 * world only in its place table, which turns a place number into the kind of symbol. Coordinates
 * are offsets from the centre passed to Draw, with y growing downwards.
 */
#include "render/small_hex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "geometry/hex_layout.h"
#include "geometry/rounding.h"
#include "graph/graph.h"
#include "platform/machine.h"
#include "render/drawing_fixture.h"
#include "render/hex_outline.h"
#include "shell/graphics.h"
#include "support/map_fixture.h"

namespace {

using render_test::Lit;
using render_test::Pixel;
using render_test::PixelSet;
using render_test::WithColor;

// The word for a mine with place number 0. A place number can be added to it: MineWord(2) + 5
// stands for mine 2 and place 5 in the same hex.
constexpr uint16_t MineWord(int code) {
  return model::OrteWord(0, code);
}

class SmallHexTest : public render_test::DrawingTest {
 protected:
  // Owner letters are off by default, so a test that wants to see one has to pass true.
  void Draw(int size, int x, int y, const model::HexFeld& f, bool letters = false) {
    render::DrawSmallHex(world_, size, x, y, f, {.Reichskennungen = letters});
  }
  static model::HexFeld Hex(uint8_t terrain, uint16_t orte = 0) {
    model::HexFeld f;
    f.Terrain = terrain;
    f.Orte = orte;
    return f;
  }
  // Copies all pixels, so that the result outlives the ClearDevice before the drawing it is
  // compared with.
  std::vector<uint8_t> Image() const {
    const auto& p = platform::TheMachine().Graphics.Pixels;
    return {p.begin(), p.end()};
  }
  model::World world_ = fixture::BlankWorld(2, 1);
};

TEST_F(SmallHexTest, TerrainColours) {
  // Size 20 at (100, 100): the white outline's top vertex is at y 90; the
  // three rings of a ringed terrain have their top vertices at 91, 92, 93.
  struct Case {
    uint8_t Code;
    int Ring;  // -1: a plain fill
    int Fill;
  };
  // The codes 0x43 to 0x46 and 0x63 to 0x66 have the same fills, 2, 14, 5 and 15, and differ in
  // the ring, 12 or 6.
  const Case cases[] = {
      {0x00, -1, 9},  {0x01, -1, 1},  {0x06, -1, 15}, {0x22, -1, 10}, {0x23, -1, 2},
      {0x24, -1, 14}, {0x25, -1, 5},  {0x26, 10, 15}, {0x27, 2, 5},   {0x42, -1, 12},
      {0x43, 12, 2},  {0x44, 12, 14}, {0x45, 12, 5},  {0x46, 12, 15}, {0x62, -1, 6},
      {0x63, 6, 2},   {0x64, 6, 14},  {0x65, 6, 5},   {0x66, 6, 15},  {0x88, -1, 8},
      {0x89, 8, 15},  {0x8A, -1, 4},  {0xE1, -1, 0},  {0xE2, -1, 10}, {0xE3, -1, 10},
  };
  for (const Case& c : cases) {
    graph::ClearDevice();
    Draw(20, 100, 100, Hex(c.Code));
    SCOPED_TRACE(testing::Message() << "terrain " << std::hex << int(c.Code));
    EXPECT_EQ(Pixel(100, 90), 15);
    // Size 20 has three rings and size 66 has eleven, in both cases the size div 6. The fill
    // begins right below them.
    for (int y = 91; y <= 93; ++y) EXPECT_EQ(Pixel(100, y), c.Ring < 0 ? c.Fill : c.Ring);
    EXPECT_EQ(Pixel(100, 94), c.Fill);
    EXPECT_EQ(Pixel(100, 100), c.Fill);
    EXPECT_EQ(Pixel(100, 89), 0);  // the fill stays inside the outline
    EXPECT_EQ(Pixel(91, 100), 0);
  }
}

TEST_F(SmallHexTest, OtherCodesLeaveTheInsideAlone) {
  // 0xE0 and 0xE7 are the neighbours of the sample codes 0xE1 to 0xE6, while 0x02, 0x07 and 0x28
  // follow directly on the drawn codes 0x01, 0x06 and 0x27. The int{} brings the constant to the
  // type of the other elements, as a braced list in a range loop needs.
  for (uint8_t code : {int{model::Unexplored}, 0x02, 0x07, 0x28, 0xE0, 0xE7}) {
    graph::ClearDevice();
    render::DrawHex(20, 100, 100, 15);
    const PixelSet outline = Lit();
    graph::ClearDevice();
    Draw(20, 100, 100, Hex(code));
    EXPECT_EQ(Lit(), outline) << std::hex << int(code);
  }
}

TEST_F(SmallHexTest, LargestSizeHasElevenRings) {
  // The top vertex is at 200 - 33 = 167, which leaves rows 168 to 178 for the eleven rings.
  Draw(66, 300, 200, Hex(0x43));
  EXPECT_EQ(Pixel(300, 167), 15);
  for (int y = 168; y <= 178; ++y) EXPECT_EQ(Pixel(300, y), 12) << y;
  EXPECT_EQ(Pixel(300, 179), 2);
  EXPECT_EQ(Pixel(300, 200), 2);
}

TEST_F(SmallHexTest, WasteLandIsColouredAsItsTerrainWithABlackSpot) {
  // 0x32 is 0x22 with 0x10 added, and it keeps the fill of 0x22, colour 10.
  Draw(20, 100, 100, Hex(0x32));
  // Black outlines of sizes 0, 2, 4, 6: from y 97 down to 103.
  for (int y = 97; y <= 101; ++y) EXPECT_EQ(Pixel(100, y), 0) << y;
  EXPECT_EQ(Pixel(100, 96), 10);
  EXPECT_EQ(Pixel(100, 104), 10);
  // The spot is not symmetrical: its largest outline, size 6, is 5 wide and goes from 2 left of
  // the centre to 3 right of it. So 98 and 103 are black, 97 and 104 still terrain.
  EXPECT_EQ(Pixel(98, 100), 0);
  EXPECT_EQ(Pixel(103, 100), 0);
  EXPECT_EQ(Pixel(97, 100), 10);
  EXPECT_EQ(Pixel(104, 100), 10);
}

TEST_F(SmallHexTest, HiddenMarkShowsOnlyTerrainAndHatching) {
  // Place 5 needs a kind that has a symbol; otherwise its absence under the hidden mark would
  // prove nothing.
  world_.Orte[5].OrtType = 2;
  model::HexFeld full = Hex(0x32, MineWord(3) + 5);
  // 0x3F sets the bits of all six sides.
  full.Fluesse = 0x3F;
  full.Waelle = 0x3F;
  full.Strassen = 0x3F;
  full.Besitzer = model::HiddenMark;
  Draw(37, 200, 200, full, true);
  const std::vector<uint8_t> drawn = Image();

  graph::ClearDevice();
  Draw(37, 200, 200, [] {
    model::HexFeld bare = Hex(0x32);
    bare.Besitzer = model::HiddenMark;
    return bare;
  }());
  EXPECT_EQ(Image(), drawn);
  // Colour 1 would come from a river or an owner letter, colour 4 from a wall or a place symbol.
  EXPECT_TRUE(WithColor(1).empty());
  EXPECT_TRUE(WithColor(4).empty());
  // Size 37: width 32, half width 16, HS4 9.  Lines every third column
  // from the left side; the one nearest the centre is longest.
  EXPECT_EQ(Pixel(184, 200), 7);
  EXPECT_EQ(Pixel(185, 200), 10);
  // Column 187 is i = 3. It reaches 9 + 9 * 3 / 16, rounded to 11, from the centre row, that is
  // from 189 to 211, so 210 is on the line and 188 beyond its end.
  EXPECT_EQ(Pixel(187, 210), 7);
  EXPECT_NE(Pixel(187, 188), 7);
  EXPECT_EQ(Pixel(186, 200), 10);
  // Column 199 is i = 15 and reaches 9 + 8 = 17 rows each way, exactly 183 to 217.
  for (int y : {183, 200, 217}) EXPECT_EQ(Pixel(199, y), 7) << y;
}

struct PlaceCase {
  int Kind;
  std::vector<std::pair<int, int>> Red;    // pixels of the symbol
  std::vector<std::pair<int, int>> Plain;  // pixels that keep the terrain
};

// At size 66 around (300, 200): a = 11, b = 13, t = 9, so P = (311, 213)
// and Q = (311, 211).
const std::vector<PlaceCase>& PlaceCases() {
  // Many of the points lie just inside or just outside an edge. Kind 4 is a filled square reaching
  // t = 9 from Q, so (320, 220) is red and (321, 211) is not. Kind 5 is open in the middle: 316 is
  // still terrain, 317 to 320 are red.
  static const std::vector<PlaceCase> cases{
      {1, {{323, 213}, {322, 213}, {324, 213}, {311, 200}}, {{311, 213}, {318, 213}}},
      {2, {{311, 213}, {319, 213}, {316, 218}}, {{321, 213}}},
      {3, {{311, 213}, {316, 213}, {323, 213}}, {{319, 213}}},
      {4, {{302, 202}, {320, 220}, {311, 213}, {304, 218}}, {{321, 211}, {311, 221}}},
      {5, {{317, 211}, {320, 211}, {311, 202}}, {{311, 211}, {316, 211}, {321, 211}}},
      {6, {{302, 202}, {320, 202}, {311, 211}, {311, 218}}, {{303, 212}, {311, 222}}},
  };
  return cases;
}

TEST_F(SmallHexTest, PlaceSymbolsFromThePlaceTable) {
  for (const PlaceCase& c : PlaceCases()) {
    graph::ClearDevice();
    // The kind is looked up: the hex holds only the number 17, and entry 17 of the table holds the
    // kind.
    world_.Orte[17].OrtType = static_cast<uint8_t>(c.Kind);
    Draw(66, 300, 200, Hex(0x22, 17));
    SCOPED_TRACE(testing::Message() << "kind " << c.Kind);
    for (auto [x, y] : c.Red) EXPECT_EQ(Pixel(x, y), 4) << x << "," << y;
    for (auto [x, y] : c.Plain) EXPECT_EQ(Pixel(x, y), 10) << x << "," << y;
  }
}

TEST_F(SmallHexTest, SamplesCarryThePlaceKindThemselves) {
  for (const PlaceCase& c : PlaceCases()) {
    graph::ClearDevice();
    // For a sample code the Orte field is the kind itself, not an index; this test writes nothing
    // to the place table.
    Draw(66, 300, 200, Hex(0xE2, static_cast<uint16_t>(c.Kind)));
    SCOPED_TRACE(testing::Message() << "kind " << c.Kind);
    for (auto [x, y] : c.Red) EXPECT_EQ(Pixel(x, y), 4) << x << "," << y;
    for (auto [x, y] : c.Plain) EXPECT_EQ(Pixel(x, y), 10) << x << "," << y;
  }
}

TEST_F(SmallHexTest, NoSymbolWithoutAPlaceOfAKnownKind) {
  Draw(66, 300, 200, Hex(0x22));
  // The reference is the same hex with place number 0.
  const std::vector<uint8_t> plain = Image();
  world_.Orte[3].OrtType = 7;
  world_.Orte[1000].OrtType = 0;
  // A free entry, an unknown kind, and numbers beyond the place table.
  for (uint16_t orte : {1000, 3, 1001, 1023}) {
    graph::ClearDevice();
    Draw(66, 300, 200, Hex(0x22, orte));
    EXPECT_EQ(Image(), plain) << orte;
  }
}

TEST_F(SmallHexTest, MineSymbolAtTheLargestSize) {
  // M = (289, 189); thick spokes 60 degrees apart, the first straight down.
  Draw(66, 300, 200, Hex(0x22, MineWord(2)));
  // The spokes are 9 long: at 60 degrees that is 9 * 0.87 = 7.8, so 8 across, and 4.5, here 5, up
  // or down.
  for (auto [dx, dy] : PixelSet{{0, 9}, {8, 5}, {8, -5}, {0, -9}, {-8, -5}, {-8, 5}})
    EXPECT_EQ(Pixel(289 + dx, 189 + dy), 0) << dx << "," << dy;
  // The middle is a block of 3 by 3 pixels in the mine's colour, and no spoke may show in it.
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) EXPECT_EQ(Pixel(289 + dx, 189 + dy), 14);
  }
  EXPECT_EQ(Pixel(288, 195), 0);  // thick
  EXPECT_EQ(Pixel(290, 195), 0);
  EXPECT_EQ(Pixel(311, 213), 10);  // no place
}

TEST_F(SmallHexTest, MineSpokesAreThickAboveThirtyOnly) {
  // M lies the size div 6 to the left of the centre and above it: 6 at size 37, 3 at size 20, 11
  // at size 66.
  Draw(37, 300, 200, Hex(0x22, MineWord(3)));  // M = (294, 194)
  for (auto [dx, dy] : PixelSet{{0, 5}, {5, 3}, {5, -3}, {0, -5}, {-5, -3}, {-5, 3}})
    EXPECT_EQ(Pixel(294 + dx, 194 + dy), 0) << dx << "," << dy;
  // Black on both sides of column 294 means a spoke three pixels thick. At size 20 below, the same
  // neighbours keep the terrain.
  EXPECT_EQ(Pixel(293, 198), 0);
  EXPECT_EQ(Pixel(295, 198), 0);
  EXPECT_EQ(Pixel(294, 194), 7);

  graph::ClearDevice();
  Draw(20, 100, 100, Hex(0x22, MineWord(3)));  // M = (97, 97), spokes 3 long
  EXPECT_EQ(Pixel(97, 100), 0);
  EXPECT_EQ(Pixel(96, 99), 10);
  EXPECT_EQ(Pixel(98, 99), 10);
  EXPECT_EQ(Pixel(99, 100), 10);
  EXPECT_EQ(Pixel(97, 97), 7);  // one pixel in the mine's colour
}

TEST_F(SmallHexTest, MineColours) {
  const int colours[] = {10, 14, 7, 8, 6, 0, 0};
  for (int code = 1; code <= 7; ++code) {
    graph::ClearDevice();
    // Terrain 0x42 is filled with 12, which no mine uses. On 0x22 the colour of code 1, 10, could
    // not be told from the ground.
    Draw(66, 300, 200, Hex(0x42, MineWord(code)));
    EXPECT_EQ(Pixel(289, 189), colours[code - 1]) << code;
    EXPECT_EQ(Pixel(290, 190), colours[code - 1]) << code;
  }
}

TEST_F(SmallHexTest, PlaceAndMineTogether) {
  world_.Orte[5].OrtType = 2;
  // The place symbol sits to the lower right of the centre and the mine to the upper left, so both
  // centres stay visible.
  Draw(66, 300, 200, Hex(0x22, MineWord(2) + 5));
  EXPECT_EQ(Pixel(311, 213), 4);
  EXPECT_EQ(Pixel(289, 189), 14);
}

TEST_F(SmallHexTest, RiverBandWithAWallJustInsideIt) {
  model::HexFeld f = Hex(0x22);
  f.Fluesse = 1 << 1;  // west
  Draw(66, 300, 200, f);
  // The west side is at 300 - 28 = 272, and the band runs seven pixels inwards from there.
  for (int x = 272; x <= 278; ++x) EXPECT_EQ(Pixel(x, 200), 1) << x;
  EXPECT_EQ(Pixel(279, 200), 10);

  graph::ClearDevice();
  f.Waelle = 1 << 1;
  Draw(66, 300, 200, f);
  // The wall takes the innermost column of the band and one beyond it, 278 and 279, which leaves
  // the river six columns.
  for (int x = 272; x <= 277; ++x) EXPECT_EQ(Pixel(x, 200), 1) << x;
  EXPECT_EQ(Pixel(278, 200), 4);
  EXPECT_EQ(Pixel(279, 200), 4);
  EXPECT_EQ(Pixel(280, 200), 10);
  EXPECT_EQ(Pixel(329, 200), 15);  // the other sides keep the white outline
}

TEST_F(SmallHexTest, SmallestSizeBands) {
  // Size 7: river sides of sizes 5, 6, 7; the wall is side 5 alone.
  model::HexFeld f = Hex(0x22);
  f.Fluesse = 1 << 4;  // east
  f.Waelle = 1 << 4;
  Draw(7, 100, 100, f);
  // The wall covers the innermost river side; without it this pixel would be blue.
  EXPECT_EQ(Pixel(102, 100), 4);
  EXPECT_EQ(Pixel(103, 100), 1);
  EXPECT_EQ(Pixel(101, 100), 10);
}

TEST_F(SmallHexTest, RoadsRunFromTheCentreToEachSide) {
  // Size 20: thickness 3.
  const PixelSet ends[6] = {{{96, 108}}, {{92, 100}},  {{96, 92}},
                            {{105, 92}}, {{109, 100}}, {{105, 108}}};
  // The side bits go round clockwise from the lower left: 0 lower left, 1 west, 2 upper left, 3
  // upper right, 4 east, 5 lower right. Each set in ends holds a single pixel near the outer end
  // of that road.
  for (int side = 0; side < 6; ++side) {
    graph::ClearDevice();
    model::HexFeld f = Hex(0x22);
    f.Strassen = static_cast<uint8_t>(1 << side);
    Draw(20, 100, 100, f);
    EXPECT_EQ(Pixel(ends[side].begin()->first, ends[side].begin()->second), 0) << side;
    EXPECT_EQ(Pixel(100, 100), 0);
  }
  graph::ClearDevice();
  model::HexFeld east = Hex(0x22);
  east.Strassen = 1 << 4;
  Draw(20, 100, 100, east);
  // The rows on both sides of the centre row 100 are black too, which makes the thickness 3.
  EXPECT_EQ(Pixel(104, 99), 0);
  EXPECT_EQ(Pixel(104, 101), 0);
  // The line style is normal again.
  graph::SetColor(15);
  // A thickness left over from the road would also light row 51.
  graph::Line(400, 50, 450, 50);
  EXPECT_EQ(Pixel(420, 50), 15);
  EXPECT_EQ(Pixel(420, 51), 0);
}

TEST_F(SmallHexTest, RoadsAtTheLargestSizesStayThin) {
  for (int size : {37, 66}) {
    graph::ClearDevice();
    model::HexFeld f = Hex(0x22);
    f.Strassen = 1 << 4;
    Draw(size, 300, 200, f);
    // Only the centre row is black: at these sizes the road is one pixel thick.
    EXPECT_EQ(Pixel(305, 200), 0) << size;
    EXPECT_EQ(Pixel(305, 199), 10) << size;
    EXPECT_EQ(Pixel(305, 201), 10) << size;
  }
}

TEST_F(SmallHexTest, RiverSampleHasABandWithSpeckles) {
  // Size 64: width 55, half width 27, s = 8.
  platform::SeedRandom(11);
  Draw(64, 300, 200, Hex(0xE6));
  // The next random number marks how far the drawing has run the generator. The replay below
  // starts from the same seed and must arrive at the same number.
  const uint32_t after = platform::Random(1000000);

  platform::SeedRandom(11);
  PixelSet speckles;
  for (int k = 0; k < 55; ++k) {
    // Each speckle takes two numbers, x before y; the other order would give other points.
    // Random(56) yields 0 to 55, so x runs from 273 to 328, and Random(17) yields 0 to 16 for rows
    // 192 to 208.
    int r1 = static_cast<int>(platform::Random(56));
    int r2 = static_cast<int>(platform::Random(17));
    // Two speckles may fall on the same pixel, so the set can hold fewer than 55.
    speckles.insert({273 + r1, 192 + r2});
  }
  EXPECT_EQ(platform::Random(1000000), after);  // exactly 55 speckles drawn

  PixelSet green;
  for (int y = 192; y <= 208; ++y) {
    for (int x = 273; x <= 328; ++x) {
      const int c = Pixel(x, y);
      if (c == 10) {
        green.insert({x, y});
      } else {
        EXPECT_EQ(c, 1) << x << "," << y;
      }
    }
  }
  EXPECT_EQ(green, speckles);
  EXPECT_EQ(Pixel(300, 191), 10);
  EXPECT_EQ(Pixel(300, 209), 10);
  EXPECT_EQ(Pixel(272, 200), 0);
}

TEST_F(SmallHexTest, SampleBandsOfWallAndRoad) {
  for (auto [code, colour] : std::vector<std::pair<uint8_t, int>>{{0xE4, 4}, {0xE5, 0}}) {
    graph::ClearDevice();
    Draw(64, 300, 200, Hex(code));
    // The band reaches s = 8 rows above and below the centre and spans the full width, from 273 to
    // 328.
    for (int y = 192; y <= 208; ++y) {
      EXPECT_EQ(Pixel(273, y), colour);
      EXPECT_EQ(Pixel(328, y), colour);
    }
    EXPECT_EQ(Pixel(300, 191), 10);
    EXPECT_EQ(Pixel(300, 209), 10);
    EXPECT_TRUE(WithColor(1).empty());
  }
}

TEST_F(SmallHexTest, OwnerLetterSizeFollowsTheHexSize) {
  struct Case {
    int Size, Font, FontSize;
  };
  // The letter grows within font 2 from size 1 to 4, and at hex size 37 the font changes to 1,
  // starting again at size 1.
  for (const Case& c : {Case{7, 2, 1}, Case{9, 2, 1}, Case{12, 2, 2}, Case{16, 2, 2},
                        Case{20, 2, 3}, Case{27, 2, 4}, Case{37, 1, 1}, Case{66, 1, 1}}) {
    graph::ClearDevice();
    graph::SetTextJustify(graph::CenterText, graph::CenterText);
    graph::SetTextStyle(c.Font, graph::HorizDir, c.FontSize);
    graph::SetColor(1);
    graph::OutTextXY(300, 200, "K");
    const PixelSet expected = WithColor(1);
    // Without this check an empty set would match a letter that was never drawn.
    ASSERT_FALSE(expected.empty());

    graph::ClearDevice();
    // An unexplored hex has no fill, so colour 1 can come only from the letter.
    model::HexFeld f = Hex(model::Unexplored);
    f.Besitzer = 'K';
    Draw(c.Size, 300, 200, f, true);
    EXPECT_EQ(WithColor(1), expected) << "size " << c.Size;

    graph::ClearDevice();
    Draw(c.Size, 300, 200, f);
    EXPECT_TRUE(WithColor(1).empty());
  }
}

TEST_F(SmallHexTest, HatchingEveryThirdColumnLongestInTheMiddle) {
  // Every zoom size and the sample's: the grey lines stand at i = 0, 3, 6, ...
  // up to the width, reaching HS4 + d beyond the upper and lower vertices,
  // d = HS4 * (1 - |i - HS2| / HS2) rounded half to even.  Taken exactly here.
  for (int size : {7, 9, 12, 16, 20, 27, 37, 64, 66}) {
    graph::ClearDevice();
    model::HexFeld f = Hex(model::Unexplored);
    f.Besitzer = model::HiddenMark;
    Draw(size, 300, 200, f);
    const geometry::SmallHexMetrics m = geometry::SmallMetrics(size);
    PixelSet expected;
    // For size 37 and i = 3, num = 9 * 3 = 27 and 27 / 16 rounds to d = 2, so column 187 runs from
    // 189 to 211. Where the width is odd, i can reach one past twice HS2, as with 57 at size 66;
    // num is then -HS4, and the line is no longer than HS4 each way.
    for (int i = 0; i <= m.HS1; i += 3) {
      const long num = static_cast<long>(m.HS4) * (m.HS2 - std::abs(i - m.HS2));
      const long d = geometry::RoundRatio(num, m.HS2);
      for (long y = 200 - m.HS4 - d; y <= 200 + m.HS4 + d; ++y)
        expected.insert({300 - m.HS2 + i, static_cast<int>(y)});
    }
    EXPECT_EQ(WithColor(7), expected) << "size " << size;
  }
}

TEST_F(SmallHexTest, WasteLandSpotGrowsWithTheSize) {
  // Black outlines of sizes 0, 2, ..., 2 * (H div 6): the spot reaches
  // exactly as far as the largest of them.  The screen around is not black.
  for (int size : {7, 9, 12, 20, 37, 64, 66}) {
    // On an empty screen WithColor(0) would return the background as well, and the box would cover
    // far more than the spot.
    graph::SetFillColor(5);
    graph::Bar(0, 0, 639, 479);
    Draw(size, 300, 200, Hex(0x32));
    // The division drops the remainder: size 20 gives 2 * 3 = 6, size 7 gives 2 * 1 = 2.
    const int spot = 2 * (size / 6);
    const geometry::SmallHexMetrics m = geometry::SmallMetrics(spot);
    const render_test::Box expected{300 - m.HS2, 200 - m.HS5, 300 - m.HS2 + m.HS1,
                                    200 - m.HS5 + m.HS0};
    render_test::Box black;
    for (auto [x, y] : WithColor(0)) {
      black.X1 = std::min(black.X1, x), black.Y1 = std::min(black.Y1, y);
      black.X2 = std::max(black.X2, x), black.Y2 = std::max(black.Y2, y);
    }
    EXPECT_EQ(black, expected) << "size " << size;
    EXPECT_EQ(Pixel(300, 200), 0);
  }
}

}  // namespace
