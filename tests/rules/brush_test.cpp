/*
 * Checks the brushes that change every small hex within a radius of a centre in one call. Each
 * expected result is worked out a second way, by a fixture search, by rings over the neighbour
 * table, by single clicks or by a plain loop over the world. The first tests settle which small
 * hexes the brush covers, and the later ones rely on that when they paint owners, terrain and
 * waste land on a world with a coast. Whole maps are compared in their encoded form, so a change
 * to a small hex outside the brush shows as well.
 */
#include "rules/brush.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "geometry/hex_grid.h"
#include "geometry/hex_neighbours.h"
#include "model/map_image.h"
#include "rules/undo.h"
#include "support/map_fixture.h"
#include "support/world_hexes.h"

namespace rules {
namespace {

constexpr uint8_t Wasser = 0x00, Tiefland = 0x22, Hochland = 0x42;

// Great hex column first, then row, then small hex number. BrushHexes returns its result nearest
// first, so a list must be sorted this way before it can be compared with one built by position.
bool Less(const model::HexRef& a, const model::HexRef& b) {
  return std::tie(a.GX, a.GY, a.GH) < std::tie(b.GX, b.GY, b.GH);
}

TEST(BrushHexes, AreTheSmallHexesWithinTheRadiusNearestFirst) {
  struct Case {
    int XS, YS;
    model::HexRef Centre;
  };
  const Case cases[] = {
      {42, 27, {1, 1, 1}},     // the corner: the brush reaches over both seams
      {42, 27, {21, 14, 23}},  // inside
      {2, 1, {2, 1, 30}},      // the smallest world
  };
  // A full disc of radius r holds 1 + 3r(r + 1) small hexes: radius 2 gives 1 + 18 = 19. The
  // radius is the index here, so raising MaxBrushRadius needs another entry. The same sizes hold
  // at the corner and in the smallest world, where no small hex may be missing or come twice.
  const std::size_t sizes[] = {1, 7, 19, 37};
  for (const Case& c : cases) {
    const model::World w = fixture::WorldOfSize(c.XS, c.YS);
    for (int radius = 0; radius <= MaxBrushRadius; ++radius) {
      std::vector<model::HexRef> got = BrushHexes(w, c.Centre, radius);
      ASSERT_EQ(got.size(), sizes[radius]);
      EXPECT_EQ(got.front(), c.Centre);
      // Neighbours in the list may be equally far, since a whole ring shares one distance, hence
      // "less or equal".
      for (std::size_t i = 1; i < got.size(); ++i)
        EXPECT_LE(geometry::SmallHexDistance(w, c.Centre, got[i - 1]),
                  geometry::SmallHexDistance(w, c.Centre, got[i]));
      // Sorting destroys the nearest-first order, so it has to come after the checks above.
      std::sort(got.begin(), got.end(), Less);
      EXPECT_EQ(got, fixture::HexesWithin(w, c.Centre, radius)) << "radius " << radius;
    }
  }
}

// Rings grown step by step over the neighbour table, each small hex once.
std::vector<model::HexRef> Rings(const model::World& w, const model::HexRef& centre, int radius) {
  std::vector<model::HexRef> all;
  for (const auto& [gx, gy, gh] :
       fixture::SmallHexesWithin(w, {{centre.GX, centre.GY, centre.GH}}, radius))
    all.push_back({static_cast<uint8_t>(gx), static_cast<uint8_t>(gy), static_cast<uint8_t>(gh)});
  return all;  // the set's order is Less's
}

TEST(BrushHexes, AreTheRingsOfTheNeighbourTable) {
  // The world is small enough to try each of its 4 x 3 x 48 = 576 small hexes as a centre, those
  // at the seams among them.
  const model::World w = fixture::WorldOfSize(4, 3);
  for (const model::HexRef& centre : fixture::AllHexes(w))
    for (int radius = 0; radius <= MaxBrushRadius; ++radius) {
      std::vector<model::HexRef> got = BrushHexes(w, centre, radius);
      std::sort(got.begin(), got.end(), Less);
      ASSERT_EQ(got, Rings(w, centre, radius));
    }
}

TEST(BrushHexes, ARadiusBeyondTheRangeIsKeptToIt) {
  const model::World w = fixture::WorldOfSize(4, 3);
  // 9 is cut to the largest radius, with its 37 small hexes, and -1 is raised to 0, which leaves
  // the centre alone.
  EXPECT_EQ(BrushHexes(w, {2, 2, 20}, 9).size(), 37u);
  EXPECT_EQ(BrushHexes(w, {2, 2, 20}, -1).size(), 1u);
}

// A world with a coast through it: sea in great hex column 1, land beside.
model::World Coast() {
  model::World w = fixture::BlankWorld(4, 3, Tiefland);
  // The sea carries the owner Q, which no test paints, so a brush that wrote an owner to the sea
  // would be noticed.
  for (const model::HexRef& h : fixture::AllHexes(w))
    if (h.GX == 1) model::Cell(w, h.GX, h.GY, h.GH) = {Wasser, 0, 0, 0, 0, 'Q'};
  return w;
}

TEST(BrushOwner, PaintsTheLandWithinTheRadiusAndItsPlacesAndLeavesTheSea) {
  model::World w = Coast();
  const model::HexRef centre{2, 2, 23};  // its left neighbours are sea
  // A place beside the centre, on a small hex with a mine. Its own record has a blank owner at
  // first, and the brush must fill that in along with the small hex's.
  model::Cell(w, 2, 2, 24).Orte = model::OrteWord(12, 3);
  w.Orte[12] = {2, ' ', "Eisenwald", 2, 2, 24};
  // What the brush should do depends on the terrain and owner as they were, so both are read from
  // this copy.
  const model::World before = w;

  const int painted = BrushOwner(w, centre, 2, 'C');

  int land = 0;
  for (const model::HexRef& h : fixture::AllHexes(w)) {
    const bool near = geometry::SmallHexDistance(w, centre, h) <= 2;
    const model::HexFeld& was = model::Cell(before, h.GX, h.GY, h.GH);
    const bool isLand = model::IsLandKind(was.Terrain);
    land += near && isLand;
    EXPECT_EQ(model::Cell(w, h.GX, h.GY, h.GH).Besitzer, near && isLand ? 'C' : was.Besitzer);
  }
  EXPECT_EQ(painted, land);
  // A full disc of radius 2 has 19 small hexes. Fewer on land proves that some of it was sea,
  // without which the test would say nothing about sparing it.
  EXPECT_LT(land, 19);  // the brush reached the sea
  EXPECT_EQ(w.Orte[12].Besitzer, 'C');
}

// The brush of terrain is the same as a click on each small hex within the
// radius, in any order.
TEST(BrushTerrain, IsAClickOnEverySmallHexWithinTheRadius) {
  model::World w = Coast();
  const model::HexRef centre{2, 1, 2};  // reaches over the top edge
  model::Cell(w, 2, 1, 3).Orte = model::OrteWord(5, 1);
  w.Orte[5] = {1, 'A', "Burg", 2, 1, 3};
  // 0x3F sets the bits of all six sides, so roads and rivers lie in the world along with the
  // place, and both ways of painting must treat them alike.
  model::Cell(w, 2, 3, 45).Strassen = 0x3F;
  model::Cell(w, 2, 2, 10).Fluesse = 0x3F;
  // Copied only after the place, roads and rivers are set, so that both worlds start the same.
  model::World clicked = w;
  std::vector<model::HexRef> near = fixture::HexesWithin(w, centre, 3);
  std::reverse(near.begin(), near.end());
  for (const model::HexRef& h : near) PaintTerrain(clicked, h, Hochland);

  BrushTerrain(w, centre, 3, Hochland);

  EXPECT_EQ(fixture::FirstDifference(model::EncodeMap(clicked), model::EncodeMap(w)), "");
}

TEST(BrushTerrain, IsOneStepOfUndoThatRestoresEveryByte) {
  model::World w = Coast();
  model::Cell(w, 1, 2, 23).Strassen = 0x3F;
  const std::vector<uint8_t> before = model::EncodeMap(w);
  Journal journal;
  std::vector<model::HexRef> redrawn;
  BrushTerrain(
      w, {1, 2, 23}, 3, Hochland, [&](const model::HexRef& h) { redrawn.push_back(h); }, &journal);
  // The centre lies in the sea column, and the terrain brush has just raised it to land, so this
  // brush finds land to mark. Both write to the same journal before the one Commit, which makes
  // them a single step.
  BrushWasteLand(w, {1, 2, 23}, 1, {}, &journal);
  journal.Commit(w);
  EXPECT_FALSE(redrawn.empty());

  std::vector<model::HexRef> changed;
  ASSERT_TRUE(journal.Undo(w, changed));
  EXPECT_EQ(fixture::FirstDifference(before, model::EncodeMap(w)), "");
  // Nothing is left to undo, so the first Undo took back both brushes together.
  EXPECT_FALSE(journal.Undo(w, changed));
}

TEST(BrushWasteLand, MarksTheLandWithinTheRadiusOnly) {
  model::World w = Coast();
  const model::HexRef centre{2, 2, 23};
  const int marked = BrushWasteLand(w, centre, 1);
  int land = 0;
  for (const model::HexRef& h : fixture::HexesWithin(w, centre, 1)) {
    const uint8_t t = model::Cell(w, h.GX, h.GY, h.GH).Terrain;
    if (h.GX == 1) {
      EXPECT_EQ(t, Wasser);
    } else {
      // The mark is a bit added to the terrain byte, so the kind of land stays readable beneath
      // it.
      EXPECT_EQ(t, Tiefland | model::WasteMark);
      ++land;
    }
  }
  EXPECT_EQ(marked, land);
  EXPECT_EQ(land, 4);  // three of its neighbours lie in the sea to the left
}

}  // namespace
}  // namespace rules
