/*
 * Checks the map editing rules on a small lowland world, from painting terrain to placing towns,
 * mines, walls, owners, roads and rivers. A place is stored twice, as a number in the hex's Orte
 * word and as a record in w.Orte that names the hex, so an edit has to keep both ends in step. The
 * cases prepare a hex through At, call a rule and read the hex, its neighbours or the place table
 * back. Where a rule refuses, they also check that the old content is still there.
 */
#include "rules/terrain_edits.h"

#include <gtest/gtest.h>

#include <vector>

#include "geometry/hex_neighbours.h"
#include "model/terrain_catalogue.h"
#include "support/map_fixture.h"

namespace rules {
namespace {

constexpr uint8_t Tiefland = 0x22, Hochland = 0x42, Wasser = 0x00, PackEis = 0x01;

model::HexFeld& At(model::World& w, const model::HexRef& h) {
  return model::Cell(w, h.GX, h.GY, h.GH);
}

// A world of 4 x 3 great hexes of lowland.
struct EditWorld : testing::Test {
  model::World w;
  model::HexRef middle{3, 2, 23};  // two of its neighbours lie in the great hex to the lower left
  // Assigning a whole new world drops every earlier edit and place record, which lets a test call
  // this again between its cases.
  void SetUp() override { w = fixture::BlankWorld(4, 3, Tiefland); }
};

TEST_F(EditWorld, PaintingFreesThePlaceAndClearsEverythingOnTheHex) {
  model::HexFeld& cell = At(w, middle);
  cell = {Tiefland, model::OrteWord(7, 2), 0x3F, 0x21, 0x12, 'C'};
  // The record names hex (3, 2, 23) and sits at index 7 to match the word above; with one end
  // missing there would be no link to undo.
  w.Orte[7] = {3, 'C', "Burgstadt", 3, 2, 23};

  PaintHex(w, middle, Hochland);

  EXPECT_EQ(At(w, middle), (model::HexFeld{Hochland, 0, 0, 0, 0, ' '}));
  EXPECT_EQ(w.Orte[7], model::Ort{});
}

// Painting is never skipped as "nothing to change": the same terrain again,
// or sea over sea, still clears what the hex carried.
TEST_F(EditWorld, PaintingTheSameTerrainOrSeaOverSeaStillClearsTheHex) {
  const struct {
    uint8_t Before, Code, After;
  } cases[] = {
      {Tiefland, Tiefland, Tiefland},
      {Tiefland | model::WasteMark, Tiefland, Tiefland},  // the mark goes
      {Wasser, Wasser, Wasser},
      {PackEis, PackEis, PackEis},
      {PackEis, Wasser, Wasser},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.Before) << " painted " << int(c.Code));
    // Filled again in each round, because the paint before it has emptied both the hex and record
    // 7.
    At(w, middle) = {c.Before, model::OrteWord(7, 2), 0x3F, 0x21, 0x12, 'C'};
    w.Orte[7] = {3, 'C', "Burgstadt", 3, 2, 23};
    PaintHex(w, middle, c.Code);
    EXPECT_EQ(At(w, middle), (model::HexFeld{c.After, 0, 0, 0, 0, ' '}));
    EXPECT_EQ(w.Orte[7], model::Ort{});
  }
}

TEST_F(EditWorld, PaintingCutsTheNeighboursRoadsAndRiversTowardsItButKeepsTheirWalls) {
  for (int dir = 0; dir < 6; ++dir) {
    model::HexFeld& n = At(w, Neighbour(w, middle, dir));
    n.Waelle = n.Strassen = n.Fluesse = 0x3F;
  }
  std::vector<model::HexRef> redrawn;
  // The callback receives the six neighbours in direction order and then the painted hex, seven
  // calls in all.
  PaintTerrain(w, middle, Wasser, [&](const model::HexRef& h) { redrawn.push_back(h); });

  for (int dir = 0; dir < 6; ++dir) {
    SCOPED_TRACE(dir);
    const model::HexFeld& n = At(w, Neighbour(w, middle, dir));
    // A neighbour sees the painted hex on its opposite side, so that one bit goes: if the opposite
    // side is 3, 0x3F becomes 0x37.
    const uint8_t others = static_cast<uint8_t>(0x3F & ~(1 << geometry::Opposite(dir)));
    EXPECT_EQ(n.Strassen, others);
    EXPECT_EQ(n.Fluesse, others);
    EXPECT_EQ(n.Waelle, 0x3F);
    EXPECT_EQ(redrawn[dir], Neighbour(w, middle, dir));
  }
  ASSERT_EQ(redrawn.size(), 7u);
  EXPECT_EQ(redrawn.back(), middle);
}

TEST_F(EditWorld, PaintingAcrossTheWorldsEdgeCutsTheWrappedNeighbour) {
  const model::HexRef corner{1, 1, 1};
  // Going west from the first hex wraps both column and row, from great hex (1, 1) to (4, 3).
  // Lowland over lowland must still cut the road there.
  const model::HexRef across = Neighbour(w, corner, geometry::W);
  ASSERT_EQ(across, (model::HexRef{4, 3, 30}));
  At(w, across).Strassen = 1 << geometry::E;
  PaintTerrain(w, corner, Tiefland);
  EXPECT_EQ(At(w, across).Strassen, 0);
}

TEST_F(EditWorld, WasteLandOnlyOnLandAndSetTwiceStaysSet) {
  EXPECT_TRUE(SetWasteLand(w, middle));
  EXPECT_TRUE(SetWasteLand(w, middle));
  EXPECT_EQ(At(w, middle).Terrain, Tiefland | model::WasteMark);
  for (uint8_t sea : {Wasser, PackEis}) {
    At(w, middle).Terrain = sea;
    EXPECT_FALSE(SetWasteLand(w, middle));
    EXPECT_EQ(At(w, middle).Terrain, sea);
  }
}

TEST_F(EditWorld, FreePlaceNumbersComeFromOneTo998Only) {
  // A record counts as taken when its OrtType is not 0, and a result of 0 means that no number is
  // left.
  for (int n = 1; n <= 998; ++n) w.Orte[n].OrtType = 1;
  EXPECT_EQ(DrawFreePlaceNumber(w), 0) << "999 and 1000 are free but never given out";
  w.Orte[512].OrtType = 0;
  for (int i = 0; i < 20; ++i) EXPECT_EQ(DrawFreePlaceNumber(w), 512);

  for (int n = 1; n <= 998; ++n) w.Orte[n].OrtType = 0;
  for (int i = 0; i < 2000; ++i) {
    uint16_t n = DrawFreePlaceNumber(w);
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 998);
  }
}

TEST_F(EditWorld, NewPlaceKeepsTheMineAndTakesTheOwner) {
  // Place number 0 with mine 4 is a mine without a place, so SetPlace has to fill in the number
  // and keep the 4.
  At(w, middle).Orte = model::OrteWord(0, 4);
  At(w, middle).Besitzer = 'K';
  uint16_t number = 0;
  ASSERT_EQ(SetPlace(w, middle, 5, number), PlaceClick::Created);
  EXPECT_EQ(At(w, middle).Orte, model::OrteWord(number, 4));
  EXPECT_EQ(w.Orte[number], (model::Ort{5, 'K', "", 3, 2, 23}));
}

TEST_F(EditWorld, PlaceOnAHexWithAPlaceOnlyChangesItsKind) {
  At(w, middle).Orte = model::OrteWord(9, 1);
  w.Orte[9] = {1, 'B', "Altburg", 3, 2, 23};
  uint16_t number = 0;
  // The hex already refers to record 9, so no new number is drawn: kind 1 becomes 6 while name,
  // owner and mine stay, and 9 comes back through the last argument.
  ASSERT_EQ(SetPlace(w, middle, 6, number), PlaceClick::Retyped);
  EXPECT_EQ(number, 9);
  EXPECT_EQ(At(w, middle).Orte, model::OrteWord(9, 1));
  EXPECT_EQ(w.Orte[9], (model::Ort{6, 'B', "Altburg", 3, 2, 23}));
}

TEST_F(EditWorld, PlaceRefusedOnSeaAndWhenEveryNumberIsTaken) {
  // The lambda turns the hex into pack ice in w itself and then returns a copy, so the comparison
  // below covers the whole world after that change.
  const model::World before = [&] {
    At(w, middle).Terrain = PackEis;
    return w;
  }();
  uint16_t number = 0;
  EXPECT_EQ(SetPlace(w, middle, 1, number), PlaceClick::Refused);
  EXPECT_EQ(w, before);

  At(w, middle).Terrain = Tiefland;
  for (int n = 1; n <= 998; ++n) w.Orte[n].OrtType = 2;
  const model::World full = w;
  EXPECT_EQ(SetPlace(w, middle, 1, number), PlaceClick::Refused);
  EXPECT_EQ(w, full);
}

TEST_F(EditWorld, MineReplacesTheKindAndKeepsThePlace) {
  At(w, middle).Orte = model::OrteWord(300, 1);
  EXPECT_TRUE(SetMine(w, middle, 2));
  EXPECT_EQ(At(w, middle).Orte, model::OrteWord(300, 2));
  At(w, middle).Terrain = Wasser;
  EXPECT_FALSE(SetMine(w, middle, 6));
  EXPECT_EQ(At(w, middle).Orte, model::OrteWord(300, 2));
}

TEST_F(EditWorld, WallsAreAddedOnTheClickedHexOnly) {
  // Walls belong to one hex, unlike roads and rivers, so the neighbour's byte stays 0. Adding the
  // same side twice leaves its bit set.
  EXPECT_TRUE(AddWall(w, middle, geometry::NE));
  EXPECT_TRUE(AddWall(w, middle, geometry::NE));
  EXPECT_TRUE(AddWall(w, middle, geometry::SW));
  EXPECT_EQ(At(w, middle).Waelle, (1 << geometry::NE) | (1 << geometry::SW));
  EXPECT_EQ(At(w, Neighbour(w, middle, geometry::NE)).Waelle, 0);
  At(w, middle).Terrain = Wasser;
  EXPECT_FALSE(AddWall(w, middle, geometry::E));
  EXPECT_EQ(At(w, middle).Waelle, (1 << geometry::NE) | (1 << geometry::SW));
}

// An owner goes to every small hex of a land kind (height class and the
// waste-land mark aside) and to its place; sea, pack ice and waste-marked
// sea (0x10, 0x11, which a file may hold) keep theirs.
TEST_F(EditWorld, AnOwnerGoesToLandKindsOnlyAndToThePlaceOnThem) {
  struct Case {
    uint8_t Terrain;
    bool Owned;
  };
  // The refused codes in this table are the ones whose low four bits are 0 or 1.
  const Case cases[] = {
      {0x00, false}, {0x01, false}, {0x10, false}, {0x11, false}, {0x02, true},
      {0x12, true},  {0x22, true},  {0x27, true},  {0x37, true},  {0x42, true},
      {0x62, true},  {0x88, true},  {0x89, true},  {0x8A, true},  {0x9A, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "terrain 0x" << std::hex << int(c.Terrain));
    // googletest runs SetUp once per test, so the loop calls it itself to give each terrain a
    // fresh world.
    SetUp();
    At(w, middle) = {c.Terrain, model::OrteWord(7, 3), 0x01, 0x02, 0x04, 'A'};
    w.Orte[7] = {1, 'A', "Burg", 3, 2, 23};
    const model::World before = w;
    EXPECT_EQ(SetOwner(w, middle, 'K'), c.Owned);
    // Starting from a copy and changing just the two owner bytes makes the comparison catch a
    // change anywhere else in the world.
    model::World expected = before;
    if (c.Owned) {
      At(expected, middle).Besitzer = 'K';
      expected.Orte[7].Besitzer = 'K';
    }
    EXPECT_EQ(w, expected);
    // A blank takes the owner away again.
    if (c.Owned) {
      EXPECT_TRUE(SetOwner(w, middle, ' '));
      EXPECT_EQ(At(w, middle).Besitzer, ' ');
      EXPECT_EQ(w.Orte[7].Besitzer, ' ');
    }
  }
}

TEST_F(EditWorld, RoadsAndRiversGoOnBothHexesOfTheSideBetweenLandOnly) {
  struct Case {
    SideFeature feature;
    int side;
  };
  for (Case c : {Case{SideFeature::Road, geometry::SW}, Case{SideFeature::River, geometry::E},
                 Case{SideFeature::Road, geometry::NW}}) {
    SCOPED_TRACE(c.side);
    auto bits = [&](const model::HexRef& h) {
      model::HexFeld& cell = At(w, h);
      return c.feature == SideFeature::Road ? cell.Strassen : cell.Fluesse;
    };
    model::HexRef other;
    ASSERT_TRUE(AddSideFeature(w, middle, c.side, c.feature, other));
    EXPECT_EQ(other, Neighbour(w, middle, c.side));
    // The middle hex gathers bits from round to round, SW and then NW for roads, so one bit is
    // tested here; the neighbour is new each time and must hold exactly one.
    EXPECT_TRUE(bits(middle) & (1 << c.side));
    EXPECT_EQ(bits(other), 1 << geometry::Opposite(c.side));

    At(w, other) = {Wasser, 0, 0, 0, 0, ' '};
    const uint8_t before = bits(middle);
    EXPECT_FALSE(AddSideFeature(w, middle, c.side, c.feature, other));
    EXPECT_EQ(bits(middle), before);
    EXPECT_EQ(bits(other), 0);
    At(w, other).Terrain = Tiefland;
  }
  model::HexRef other;
  At(w, middle).Terrain = PackEis;
  EXPECT_FALSE(AddSideFeature(w, middle, geometry::E, SideFeature::Road, other));
  EXPECT_EQ(At(w, Neighbour(w, middle, geometry::E)).Strassen, 0);
}

}  // namespace
}  // namespace rules
