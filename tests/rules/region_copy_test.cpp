#include "rules/region_copy.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "geometry/hex_grid.h"
#include "geometry/hex_neighbours.h"
#include "model/map_image.h"
#include "rules/undo.h"
#include "support/map_fixture.h"
#include "support/world_hexes.h"

namespace rules {
namespace {

constexpr uint8_t Wasser = 0x00, Tiefland = 0x22;

using Hex = model::HexRef;

model::HexFeld& At(model::World& w, const Hex& h) {
  return model::Cell(w, h.GX, h.GY, h.GH);
}

Hex Step(const model::World& w, const Hex& h, int dir) {
  Hex n;
  geometry::GetNextHex(w, h.GX, h.GY, h.GH, dir, n.GX, n.GY, n.GH);
  return n;
}

// A rectangle of rows small hexes high and cols wide, walked from its top
// left small hex over the neighbour table: each row eastwards, the next
// row starting to the lower right, then to the lower left, in turn.
std::vector<Hex> Walk(const model::World& w, Hex topLeft, int cols, int rows) {
  std::vector<Hex> hexes;
  Hex start = topLeft;
  for (int r = 0; r < rows; ++r) {
    if (r > 0) start = Step(w, start, r % 2 == 1 ? geometry::SE : geometry::SW);
    Hex h = start;
    for (int c = 0; c < cols; ++c) {
      hexes.push_back(h);
      h = Step(w, h, geometry::E);
    }
  }
  return hexes;
}

bool Less(const Hex& a, const Hex& b) {
  return std::tie(a.GX, a.GY, a.GH) < std::tie(b.GX, b.GY, b.GH);
}
using HexSet = std::set<Hex, decltype(&Less)>;

// A world whose fields vary with the position: land and some sea, walls,
// roads and rivers on every side pattern, owners, mines, and places.
model::World Varied() {
  model::World w = fixture::BlankWorld(6, 4, Tiefland);
  int n = 0;
  for (const Hex& h : fixture::AllHexes(w)) {
    model::HexFeld& c = At(w, h);
    c.Terrain =
        n % 11 == 0 ? Wasser : static_cast<uint8_t>(0x22 + (n % 5) * 0x20 + (n % 3 == 0) * 16);
    c.Waelle = static_cast<uint8_t>((n * 5) % 64);
    c.Strassen = static_cast<uint8_t>((n * 7) % 64);
    c.Fluesse = static_cast<uint8_t>((n * 13) % 64);
    c.Besitzer = static_cast<char>('A' + n % 5);
    c.Orte = model::OrteWord(0, n % 7);
    ++n;
  }
  const auto put = [&](int number, const Hex& h, const std::string& name) {
    At(w, h).Terrain = Tiefland;
    At(w, h).Orte = model::WithPlace(At(w, h).Orte, number);
    w.Orte[number] = {3, At(w, h).Besitzer, name, h.GX, h.GY, h.GH};
  };
  put(7, {2, 2, 12}, "Eisenwald");
  put(40, {3, 2, 1}, "Nordstadt");
  put(90, {4, 3, 5}, "Unter der Paste");
  put(91, {6, 1, 9}, "Am Rand");
  return w;
}

// What a paste must leave, small hex by small hex: the record copied from
// its source, the owner kept or none, roads and rivers only on sides whose
// neighbour was copied too; next to the paste, a small hex loses its road
// and river towards it.  Places are compared by kind, name, owner and
// position, as their numbers are drawn.
struct Expected {
  std::map<Hex, model::HexFeld, decltype(&Less)> Cells{&Less};
  std::map<Hex, model::Ort, decltype(&Less)> Places{&Less};
};

Expected Model(const model::World& before, const std::vector<Hex>& from, const std::vector<Hex>& to,
               bool withOwners) {
  Expected e;
  HexSet source(&Less), target(&Less);
  for (const Hex& h : from) source.insert(h);
  for (const Hex& h : to) target.insert(h);
  for (const Hex& h : fixture::AllHexes(before)) {
    e.Cells[h] = model::Cell(before, h.GX, h.GY, h.GH);
    const uint16_t n = model::PlaceNumber(e.Cells[h].Orte);
    if (n != 0 && target.count(h) == 0) e.Places[h] = before.Orte[n];
  }
  for (std::size_t i = 0; i < from.size(); ++i) {
    model::HexFeld c = model::Cell(before, from[i].GX, from[i].GY, from[i].GH);
    for (int dir = 0; dir < 6; ++dir) {
      if (source.count(Step(before, from[i], dir)) != 0) continue;
      const auto keep = static_cast<uint8_t>(~(1u << dir));
      c.Strassen &= keep;
      c.Fluesse &= keep;
    }
    if (!withOwners) c.Besitzer = ' ';
    if (const uint16_t n = model::PlaceNumber(c.Orte); n != 0) {
      model::Ort o = before.Orte[n];
      o.Besitzer = c.Besitzer;
      o.GrossHexX = to[i].GX, o.GrossHexY = to[i].GY, o.KleinHex = to[i].GH;
      e.Places[to[i]] = o;
    }
    e.Cells[to[i]] = c;
  }
  for (const Hex& t : to)
    for (int dir = 0; dir < 6; ++dir) {
      const Hex n = Step(before, t, dir);
      if (target.count(n) != 0) continue;
      const auto keep = static_cast<uint8_t>(~(1u << geometry::Opposite(dir)));
      e.Cells[n].Strassen &= keep;
      e.Cells[n].Fluesse &= keep;
    }
  return e;
}

void ExpectWorld(const model::World& w, const Expected& e, const std::string& what) {
  std::size_t places = 0;
  for (const Hex& h : fixture::AllHexes(w)) {
    model::HexFeld got = model::Cell(w, h.GX, h.GY, h.GH);
    model::HexFeld want = e.Cells.at(h);
    const uint16_t n = model::PlaceNumber(got.Orte);
    got.Orte = model::WithPlace(got.Orte, 0);
    want.Orte = model::WithPlace(want.Orte, 0);
    ASSERT_EQ(got, want) << what << " at " << int(h.GX) << "/" << int(h.GY) << ":" << int(h.GH);
    const auto place = e.Places.find(h);
    ASSERT_EQ(n != 0, place != e.Places.end())
        << what << " place at " << int(h.GX) << "/" << int(h.GY) << ":" << int(h.GH);
    if (n == 0) continue;
    EXPECT_EQ(w.Orte[n], place->second) << what;
    ++places;
  }
  std::size_t records = 0;
  for (int n = 1; n <= model::Places; ++n) records += w.Orte[n].OrtType != 0;
  EXPECT_EQ(records, places) << what << ": a record without its small hex";
}

struct PasteCase {
  const char* What;
  Hex To;
};

// The source is 5 small hexes wide and 6 rows high from 2/2:10; the paste
// lands at each row parity and over each seam.
const PasteCase PasteCases[] = {
    {"inside, same row parity", {4, 3, 10}},
    {"inside, other row parity", {4, 3, 5}},
    {"over the right and left edge", {6, 2, 9}},
    {"over the bottom and top edge", {3, 4, 44}},
    {"over the corner", {6, 4, 48}},
    {"onto itself shifted by one", {2, 2, 11}},
};

TEST(PasteRegion, CopiesARectangleSmallHexBySmallHexAtEveryParityAndSeam) {
  const Hex from{2, 2, 10};
  for (bool withOwners : {true, false})
    for (const PasteCase& c : PasteCases) {
      model::World w = Varied();
      const model::World before = w;
      const std::vector<Hex> source = Walk(w, from, 5, 6);
      const std::vector<Hex> target = Walk(w, c.To, 5, 6);
      const geometry::GridPoint a = geometry::GridPosition(from.GX, from.GY, from.GH);
      const Region region = CopyRectangle(w, a, a + geometry::GridPoint{9, 5});
      ASSERT_EQ(region.Hexes.size(), 30u);
      ASSERT_EQ(PasteRegion(w, region, c.To, withOwners), PasteResult::Pasted) << c.What;
      ExpectWorld(w, Model(before, source, target, withOwners),
                  std::string(c.What) + (withOwners ? ", with owners" : ""));
    }
}

TEST(CopyRectangle, TakesTheCornersInEitherOrderAndOverTheSeam) {
  const model::World w = Varied();
  // From column 6 over the right edge into column 1, as a view shows it.
  const geometry::GridPoint a = geometry::GridPosition(6, 2, 9);
  const geometry::GridPoint b = a + geometry::GridPoint{9, 5};
  const Region ab = CopyRectangle(w, a, b), ba = CopyRectangle(w, b, a);
  ASSERT_EQ(ab.Hexes.size(), 30u);
  EXPECT_EQ(ab.Hexes.front().Offset, (geometry::GridPoint{0, 0}));
  for (std::size_t i = 0; i < ab.Hexes.size(); ++i) {
    EXPECT_EQ(ab.Hexes[i].Offset, ba.Hexes[i].Offset);
    EXPECT_EQ(ab.Hexes[i].Cell, ba.Hexes[i].Cell);
  }
  const std::vector<Hex> walked = Walk(w, {6, 2, 9}, 5, 6);
  for (std::size_t i = 0; i < walked.size(); ++i)
    EXPECT_EQ(ab.Hexes[i].Cell.Terrain,
              model::Cell(w, walked[i].GX, walked[i].GY, walked[i].GH).Terrain);
}

TEST(CopyRectangle, IsKeptToOnePeriodOfTheWorld) {
  const model::World w = Varied();
  const Region all = CopyRectangle(w, {0, 0}, {1000, 1000});
  EXPECT_EQ(all.Hexes.size(), 6u * 4 * 48);
}

TEST(CopyArea, TakesTheFloodOfATerrainOrAnOwnerAroundTheWorld) {
  model::World w = fixture::BlankWorld(4, 3, Wasser);
  // An island of three small hexes across the left edge, owned by B.
  const Hex island[] = {{1, 2, 23}, {4, 2, 9}, {4, 2, 4}};
  for (const Hex& h : island) At(w, h) = {Tiefland, 0, 0, 0, 0, 'B'};
  At(w, {4, 2, 4}).Besitzer = 'C';

  const Region land = CopyArea(w, {1, 2, 23}, SameTerrain(Tiefland));
  ASSERT_EQ(land.Hexes.size(), 3u);
  EXPECT_EQ(land.Hexes.front().Cell.Besitzer, 'C');  // the top left: 4/2:4
  const Region owned = CopyArea(w, {1, 2, 23}, SameOwnerLand('B'));
  EXPECT_EQ(owned.Hexes.size(), 2u);
  // The sea around the world is one area.
  EXPECT_EQ(CopyArea(w, {2, 2, 1}, SameTerrain(Wasser)).Hexes.size(), 4u * 3 * 48 - 3);
  EXPECT_TRUE(CopyArea(w, {2, 2, 1}, SameOwnerLand(' ')).Empty());
}

TEST(PasteRegion, RefusesAndChangesNothing) {
  struct Case {
    const char* What;
    void (*Prepare)(model::World&);
    PasteResult Result;
  };
  const Case cases[] = {
      {"every number taken",
       [](model::World& w) {
         for (int n = 1; n <= 998; ++n)
           if (w.Orte[n].OrtType == 0) w.Orte[n] = {1, ' ', "voll", 6, 4, 1};
       },
       PasteResult::NoPlaceNumbers},
      {"a place on sea",
       [](model::World& w) {
         At(w, {2, 2, 12}).Terrain = Wasser;
       },
       PasteResult::PlaceOnSea},
  };
  for (const Case& c : cases) {
    model::World w = Varied();
    c.Prepare(w);
    const geometry::GridPoint a = geometry::GridPosition(2, 2, 10);
    const Region region = CopyRectangle(w, a, a + geometry::GridPoint{9, 5});
    const std::vector<uint8_t> before = model::EncodeMap(w);
    Journal journal;
    // Onto great hex 5/1, where no place stands: no number is freed.
    EXPECT_EQ(PasteRegion(w, region, {5, 1, 10}, true, {}, &journal), c.Result) << c.What;
    EXPECT_EQ(fixture::FirstDifference(before, model::EncodeMap(w)), "") << c.What;
    journal.Commit(w);
    std::vector<Hex> changed;
    EXPECT_FALSE(journal.Undo(w, changed)) << c.What;
  }
  model::World w = Varied();
  EXPECT_EQ(PasteRegion(w, {}, {1, 1, 1}, true), PasteResult::Empty);
}

TEST(PasteRegion, TakesTheNumbersOfThePlacesItCovers) {
  model::World w = Varied();
  for (int n = 1; n <= 998; ++n)
    if (w.Orte[n].OrtType == 0) w.Orte[n] = {1, ' ', "voll", 6, 4, 1};
  // The copy holds Eisenwald and Nordstadt; the paste covers "Unter der
  // Paste" and a record of the full table standing on 6/4:1.
  At(w, {6, 4, 1}).Orte = model::WithPlace(0, 1);
  const geometry::GridPoint a = geometry::GridPosition(2, 2, 10);
  const Region region = CopyRectangle(w, a, a + geometry::GridPoint{9, 5});
  EXPECT_EQ(PasteRegion(w, region, {4, 3, 5}, true), PasteResult::Pasted);
}

TEST(PasteRegion, IsOneStepOfUndoThatRestoresEveryByte) {
  model::World w = Varied();
  const std::vector<uint8_t> before = model::EncodeMap(w);
  Journal journal;
  const geometry::GridPoint a = geometry::GridPosition(2, 2, 10);
  const Region region = CopyRectangle(w, a, a + geometry::GridPoint{9, 5});
  ASSERT_EQ(PasteRegion(w, region, {6, 4, 48}, true, {}, &journal), PasteResult::Pasted);
  journal.Commit(w);
  EXPECT_NE(fixture::FirstDifference(before, model::EncodeMap(w)), "");
  std::vector<Hex> changed;
  ASSERT_TRUE(journal.Undo(w, changed));
  EXPECT_EQ(fixture::FirstDifference(before, model::EncodeMap(w)), "");
}

}  // namespace
}  // namespace rules
