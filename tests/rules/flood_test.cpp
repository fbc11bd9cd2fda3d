#include "rules/flood.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "geometry/hex_neighbours.h"
#include "model/terrain_catalogue.h"
#include "support/map_fixture.h"

namespace rules {
namespace {

constexpr uint8_t Wasser = 0x00, Tiefland = 0x22, Hochland = 0x42, Gebirge = 0x88;

model::HexFeld& At(model::World& w, const model::HexRef& h) {
  return model::Cell(w, h.GX, h.GY, h.GH);
}

std::vector<model::HexRef> AllHexes(const model::World& w) {
  std::vector<model::HexRef> all;
  for (int gx = 1; gx <= w.MapXSize; ++gx)
    for (int gy = 1; gy <= w.MapYSize; ++gy)
      for (int gh = 1; gh <= 48; ++gh) all.push_back({uint8_t(gx), uint8_t(gy), uint8_t(gh)});
  return all;
}

// The flood as a plain recursion, the rule the tool must follow; only for
// worlds small enough for the call stack.
void RecursiveFlood(model::World& w, const model::HexRef& h, uint8_t code, uint8_t fg,
                    std::vector<model::HexRef>& redrawn) {
  PaintHex(w, h, code);
  redrawn.push_back(h);
  for (int dir = 0; dir < 6; ++dir) {
    model::HexRef n = Neighbour(w, h, dir);
    if (At(w, n).Terrain == fg) {
      RecursiveFlood(w, n, code, fg, redrawn);
    } else {
      CutSharedSide(w, h, dir);
      redrawn.push_back(n);
    }
  }
}

TEST(FloodTerrain, FollowsTheDepthFirstRuleInEveryStepAndRedraw) {
  std::mt19937 random(7);
  const uint8_t codes[] = {Wasser, Tiefland, Tiefland | model::WasteMark};
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    model::World w = fixture::BlankWorld(4, 3);
    for (const model::HexRef& h : AllHexes(w)) {
      model::HexFeld& cell = At(w, h);
      cell.Terrain = codes[random() % 3];
      cell.Strassen = static_cast<uint8_t>(random() % 64);
      cell.Fluesse = static_cast<uint8_t>(random() % 64);
      cell.Waelle = static_cast<uint8_t>(random() % 64);
    }
    const model::HexRef start{uint8_t(1 + random() % 4), uint8_t(1 + random() % 3),
                              uint8_t(1 + random() % 48)};
    model::World expected = w;
    std::vector<model::HexRef> expectedRedraws;
    RecursiveFlood(expected, start, Gebirge, At(w, start).Terrain, expectedRedraws);

    std::vector<model::HexRef> redraws;
    FloodTerrain(w, start, Gebirge, [&](const model::HexRef& h) { redraws.push_back(h); });
    EXPECT_EQ(w, expected);
    EXPECT_EQ(redraws, expectedRedraws);
  }
}

TEST(FloodTerrain, FillsTheWholeLargestWorldInOneGo) {
  model::World w = fixture::BlankWorld(42, 27);
  int redraws = 0;
  FloodTerrain(w, {42, 27, 48}, Hochland, [&](const model::HexRef&) { ++redraws; });
  for (const model::HexRef& h : AllHexes(w)) ASSERT_EQ(At(w, h).Terrain, Hochland);
  // Each small hex is redrawn when painted and once for each look at it from
  // an already painted neighbour, except the look that floods it.
  EXPECT_EQ(redraws, 54432 + 54432 * 6 - (54432 - 1));
}

TEST(FloodTerrain, ASeaAcrossTheEdgesBecomesLandUpToTheWasteLandMark) {
  model::World w = fixture::BlankWorld(6, 4);
  constexpr uint8_t Marked = Tiefland | model::WasteMark;
  // Marked land in columns 3 and 4 cuts the sea in two halves that meet
  // only across the left and right edges; a marked ring in great hex (1, 1)
  // encloses one small hex of sea.
  for (const model::HexRef& h : AllHexes(w))
    if (h.GX == 3 || h.GX == 4) At(w, h).Terrain = Marked;
  const model::HexRef lake{1, 1, 26};
  for (int dir = 0; dir < 6; ++dir) At(w, Neighbour(w, lake, dir)).Terrain = Marked;
  const model::World before = w;

  FloodTerrain(w, {6, 4, 48}, Tiefland);
  for (const model::HexRef& h : AllHexes(w)) {
    SCOPED_TRACE(testing::Message() << int(h.GX) << "/" << int(h.GY) << ":" << int(h.GH));
    const uint8_t old = model::Cell(before, h.GX, h.GY, h.GH).Terrain;
    ASSERT_EQ(At(w, h).Terrain, old == Wasser && !(h == lake) ? Tiefland : old);
  }
}

TEST(FloodTerrain, ASingleEnclosedHexIsTheWholeArea) {
  model::World w = fixture::BlankWorld(4, 3, Tiefland);
  const model::HexRef lake{2, 2, 30};
  At(w, lake) = {Wasser, 0, 0, 0x3F, 0x3F, ' '};
  for (int dir = 0; dir < 6; ++dir) {
    model::HexFeld& n = At(w, Neighbour(w, lake, dir));
    n.Strassen = n.Fluesse = n.Waelle = 0x3F;
  }
  FloodTerrain(w, lake, Hochland);
  EXPECT_EQ(At(w, lake), (model::HexFeld{Hochland, 0, 0, 0, 0, ' '}));
  for (int dir = 0; dir < 6; ++dir) {
    const model::HexFeld& n = At(w, Neighbour(w, lake, dir));
    const uint8_t others = static_cast<uint8_t>(0x3F & ~(1 << geometry::Opposite(dir)));
    EXPECT_EQ(n.Terrain, Tiefland);
    EXPECT_EQ(n.Strassen, others);
    EXPECT_EQ(n.Fluesse, others);
    EXPECT_EQ(n.Waelle, 0x3F);
  }
}

TEST(FloodTerrain, FreesThePlacesInsideAndKeepsThoseOutside) {
  model::World w = fixture::BlankWorld(4, 3, Tiefland);
  const model::HexRef island{3, 3, 7}, shore{3, 3, 8};
  At(w, island).Terrain = Hochland;
  At(w, island).Orte = model::OrteWord(12, 3);
  w.Orte[12] = {2, 'A', "Insel", 3, 3, 7};
  At(w, shore).Orte = 13;
  w.Orte[13] = {1, ' ', "Ufer", 3, 3, 8};

  FloodTerrain(w, {1, 1, 1}, Wasser);
  EXPECT_EQ(At(w, shore), (model::HexFeld{Wasser, 0, 0, 0, 0, ' '}));
  EXPECT_EQ(w.Orte[13], model::Ort{});
  EXPECT_EQ(At(w, island).Orte, model::OrteWord(12, 3));
  EXPECT_EQ(w.Orte[12].Name, "Insel");
}

TEST(FloodTerrain, TheChosenTerrainOnTheAreaChangesNothing) {
  model::World w = fixture::BlankWorld(2, 1, Tiefland);
  At(w, {1, 1, 5}).Strassen = 0x01;
  At(w, {1, 1, 1}).Orte = model::OrteWord(0, 2);
  const model::World before = w;
  int redraws = 0;
  FloodTerrain(w, {1, 1, 1}, Tiefland, [&](const model::HexRef&) { ++redraws; });
  EXPECT_EQ(w, before);
  EXPECT_EQ(redraws, 0);
}

// The land of one owner connected to start, found breadth first over the
// neighbour rule itself, independently of the tool's flood.
std::vector<model::HexRef> OwnerArea(const model::World& w, const model::HexRef& start) {
  const char fg = model::Cell(w, start.GX, start.GY, start.GH).Besitzer;
  auto inArea = [&](const model::HexRef& h) {
    const model::HexFeld& c = model::Cell(w, h.GX, h.GY, h.GH);
    return c.Terrain % 16 >= 2 && c.Besitzer == fg;
  };
  std::vector<model::HexRef> area;
  if (!inArea(start)) return area;
  std::vector<bool> seen(w.MapXSize * w.MapYSize * 48);
  auto index = [&](const model::HexRef& h) {
    return ((h.GY - 1) * w.MapXSize + h.GX - 1) * 48 + h.GH - 1;
  };
  area.push_back(start);
  seen[index(start)] = true;
  for (std::size_t i = 0; i < area.size(); ++i) {
    for (int dir = 0; dir < 6; ++dir) {
      model::HexRef n;
      geometry::GetNextHex(w, area[i].GX, area[i].GY, area[i].GH, dir, n.GX, n.GY, n.GH);
      if (!seen[index(n)] && inArea(n)) {
        seen[index(n)] = true;
        area.push_back(n);
      }
    }
  }
  return area;
}

TEST(FloodOwner, GivesTheOwnerToTheConnectedLandOfThePressedOwner) {
  // Owners in patches over a world of four blocks, sea and waste-marked
  // water (sea to the owner rule) between them, places on some hexes.
  std::mt19937 random(11);
  const uint8_t codes[] = {Wasser, 0x01, 0x10, Tiefland, Hochland, Tiefland | model::WasteMark};
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    model::World w = fixture::BlankWorld(16, 10);
    for (const model::HexRef& h : AllHexes(w)) {
      model::HexFeld& cell = At(w, h);
      cell.Terrain = codes[random() % 6 < 2 ? random() % 3 : 3 + random() % 3];
      cell.Besitzer = "AB "[random() % 3];
      if (random() % 50 == 0) {
        const auto n = static_cast<uint16_t>(1 + random() % 1000);
        cell.Orte = model::OrteWord(n, 2);
        w.Orte[n] = {1, cell.Besitzer, "Ort", h.GX, h.GY, h.GH};
      }
    }
    const model::HexRef start{uint8_t(1 + random() % 16), uint8_t(1 + random() % 10),
                              uint8_t(1 + random() % 48)};
    // The expected world is written by hand: the small hex and the place
    // it names change owner, nothing else.
    model::World expected = w;
    for (const model::HexRef& h : OwnerArea(w, start)) {
      model::HexFeld& cell = At(expected, h);
      cell.Besitzer = 'C';
      if (const uint16_t n = model::PlaceNumber(cell.Orte); n != 0) expected.Orte[n].Besitzer = 'C';
    }

    std::vector<model::HexRef> redraws;
    FloodOwner(w, start, 'C', [&](const model::HexRef& h) { redraws.push_back(h); });
    EXPECT_EQ(w, expected);
    EXPECT_EQ(redraws.size(), OwnerArea(expected, start).size());
  }
}

TEST(FloodOwner, ReachesAroundTheWorldAndStopsAtSea) {
  // Land of owner A in a band across the left and right edges, the rest
  // sea of owner A: the sea keeps its owner.
  model::World w = fixture::BlankWorld(30, 4);
  for (const model::HexRef& h : AllHexes(w)) {
    At(w, h).Besitzer = 'A';
    At(w, h).Terrain = h.GX <= 2 || h.GX >= 29 ? Tiefland : Wasser;
  }
  FloodOwner(w, {30, 4, 48}, 'B');
  for (const model::HexRef& h : AllHexes(w))
    ASSERT_EQ(At(w, h).Besitzer, At(w, h).Terrain == Tiefland ? 'B' : 'A')
        << int(h.GX) << "/" << int(h.GY) << ":" << int(h.GH);

  // From sea, or with the owner the area has, nothing changes.
  const model::World before = w;
  FloodOwner(w, {10, 1, 1}, 'C');
  FloodOwner(w, {1, 1, 1}, 'B');
  EXPECT_EQ(w, before);
}

}  // namespace
}  // namespace rules
