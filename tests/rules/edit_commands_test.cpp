/*
 * Checks the text commands that edit a world. Accepted lines are compared with the same change
 * made through the editors' own operations, and refused lines must give their exact reason and
 * leave the world as it was. Further tests run whole scripts, where each line works on the result
 * of those before it, and look at the errors and the log that come back. Every world starts from
 * EditWorld, so positions such as 2/2:23 mean the same throughout. Where a place number is drawn
 * at random, the generator is seeded alike before both sides.
 */
#include "rules/edit_commands.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "geometry/hex_grid.h"
#include "geometry/hex_neighbours.h"
#include "model/terrain_catalogue.h"
#include "platform/machine.h"
#include "rules/flood.h"
#include "rules/region_copy.h"
#include "rules/sightings.h"
#include "rules/terrain_edits.h"
#include "support/map_fixture.h"

namespace rules {
namespace {

constexpr uint8_t Tiefland = 0x22, Hochland = 0x42, Wasser = 0x00;

model::HexFeld& At(model::World& w, const model::HexRef& h) {
  return model::Cell(w, h.GX, h.GY, h.GH);
}

// Lowland of 4 x 3 great hexes; great hex 4/3 is sea, and so is 2/2:1.  A
// place 7 "Altburg" of C stands on 2/2:23 over a silver mine, C owns 2/2:24.
model::World EditWorld() {
  model::World w = fixture::BlankWorld(4, 3, Tiefland);
  for (uint8_t gh = 1; gh <= 48; ++gh) At(w, {4, 3, gh}).Terrain = Wasser;
  At(w, {2, 2, 1}).Terrain = Wasser;
  // Place 7 and mine 3 share one word. The owner C stands here and again in the place's record
  // below, and the two are kept alike.
  At(w, {2, 2, 23}) = {Tiefland, model::OrteWord(7, 3), 0, 0, 0, 'C'};
  At(w, {2, 2, 24}).Besitzer = 'C';
  w.Orte[7] = {2, 'C', "Altburg", 2, 2, 23};
  return w;
}

constexpr model::HexRef Town{2, 2, 23};

// One line and its effect. The line and Expect each start from a fresh EditWorld and must end in
// the same encoded map.
struct Accepted {
  const char* Line;
  // The world the line must give, made from EditWorld by the editors'
  // own operations.
  std::function<void(model::World&)> Expect;
};

TEST(EditCommands, EachCommandMakesTheEditorsChange) {
  const model::HexRef h{1, 1, 20};
  // The rows also cover the ways to write an argument: terrain by name in either case or by number
  // (66 is 0x42, Hochland), a side as NE or 3, owners in small letters. Within quotes a backslash
  // keeps a quote mark and # is an ordinary character, while outside them # starts a comment. Ö is
  // stored as 0x99, its code page 437 byte.
  const std::vector<Accepted> table = {
      {"terrain 1/1:20 Hochland", [&](model::World& w) { PaintTerrain(w, h, Hochland); }},
      {"terrain 1/1:20 66", [&](model::World& w) { PaintTerrain(w, h, Hochland); }},
      {"terrain 2/2:23 eiswüste", [](model::World& w) { PaintTerrain(w, Town, 0x06); }},
      {"waste 1/1:20", [&](model::World& w) { SetWasteLand(w, h); }},
      {"owner 1/1:20 b", [&](model::World& w) { SetOwner(w, h, 'B'); }},
      {"owner 2/2:23 -", [](model::World& w) { SetOwner(w, Town, ' '); }},
      {"owner 2/2:2 A 2",
       [](model::World& w) {
         // With a radius, the owner goes to each small hex of the disc around 2/2:2.
         for (const model::HexRef& n : HexesWithin(w, {2, 2, 2}, 2)) SetOwner(w, n, 'A');
       }},
      {"owner 2/2 E",
       [](model::World& w) {
         // A position without a small hex number means the whole great hex, all 48.
         for (uint8_t gh = 1; gh <= 48; ++gh) SetOwner(w, {2, 2, gh}, 'E');
       }},
      {"flood 2/2:24 D",
       [](model::World& w) {
         FloodOwner(w, {2, 2, 24}, 'D');
       }},
      {"wall 1/1:20 NE", [&](model::World& w) { AddWall(w, h, geometry::NE); }},
      {"wall 1/1:20 3", [&](model::World& w) { AddWall(w, h, geometry::NE); }},
      {"road 1/1:20 E",
       [&](model::World& w) {
         // AddSideFeature wants a variable for a second small hex; the row has no use for what it
         // holds afterwards.
         model::HexRef other;
         AddSideFeature(w, h, geometry::E, SideFeature::Road, other);
       }},
      {"river 1/1:20 sw",
       [&](model::World& w) {
         model::HexRef other;
         AddSideFeature(w, h, geometry::SW, SideFeature::River, other);
       }},
      {"mine 1/1:20 Gold", [&](model::World& w) { SetMine(w, h, model::Gold); }},
      {"mine 2/2:23 -", [](model::World& w) { SetMine(w, Town, 0); }},
      {"mine 2/2:23 6", [](model::World& w) { SetMine(w, Town, model::Eisen); }},
      {"kind 2/2:23 Ruine",
       [](model::World& w) {
         uint16_t n = 0;
         SetPlace(w, Town, model::Ruine, n);
       }},
      {"place 1/1:20 Burg \"Neu Eschen\" 12",
       [&](model::World& w) {
         CreatePlace(w, h, model::Burg, 12);
         // CreatePlace is given no name, so the name is written to the record afterwards.
         w.Orte[12].Name = "Neu Eschen";
       }},
      {"rename 2/2:23 \"Burg \\\"Ö\\\" #1\"  # a comment",
       [](model::World& w) { w.Orte[7].Name = "Burg \"\x99\" #1"; }},
      {"rename 2/2:23 \"\"", [](model::World& w) { w.Orte[7].Name.clear(); }},
      {"place 2/2:23 -",
       [](model::World& w) {
         // Number 0 takes the place off the small hex while mine 3 stays. The record must be freed
         // as well, or number 7 would still count as taken.
         At(w, Town).Orte = model::OrteWord(0, 3);
         model::FreePlace(w.Orte[7]);
       }},
      // The place keeps its number, kind and name, takes the owner of the
      // small hex it moves to, and leaves the mine behind.
      {"move 2/2:23 1/1:20",
       [&](model::World& w) {
         // A move touches three things that must agree: the word left behind, the word on the new
         // small hex and the position in the record.
         At(w, Town).Orte = model::OrteWord(0, 3);
         At(w, h).Orte = model::OrteWord(7, 0);
         w.Orte[7] = {2, ' ', "Altburg", 1, 1, 20};
       }},
      // The bay, the town and C's land, pasted with the owners; the town
      // gets a number drawn anew.
      {"copy 2/2:1–2/2:30 to 1/1:1 owners",
       [](model::World& w) {
         // This line joins the corners with a long dash and the next one with a hyphen; both are
         // accepted.
         const Region r =
             CopyRectangle(w, geometry::GridPosition(2, 2, 1), geometry::GridPosition(2, 2, 30));
         PasteRegion(w, r, {1, 1, 1}, true);
       }},
      {"copy 2/2:30-2/2:1 to 1/1:1",
       [](model::World& w) {
         // The line names the corners the other way round, yet the same rectangle is expected.
         // Without the word owners, the paste is told to leave them out.
         const Region r =
             CopyRectangle(w, geometry::GridPosition(2, 2, 1), geometry::GridPosition(2, 2, 30));
         PasteRegion(w, r, {1, 1, 1}, false);
       }},
  };
  for (const Accepted& row : table) {
    SCOPED_TRACE(row.Line);
    model::World w = EditWorld(), expected = EditWorld();
    // Pasting the town draws a place number at random. The same seed before the expected change
    // and again before the line makes both draw the same one.
    platform::SeedRandom(3);
    row.Expect(expected);
    // Guards the table itself: if a row's Expect did nothing, a command that did nothing would
    // pass.
    ASSERT_FALSE(w == expected) << "the row changes nothing";
    platform::SeedRandom(3);
    EXPECT_EQ(ApplyEditLine(w, row.Line), "");
    EXPECT_EQ(fixture::FirstDifference(model::EncodeMap(expected), model::EncodeMap(w)), "");
  }
}

TEST(EditCommands, TakingAwayClearsBothSmallHexesOfARoadAndOneOfAWall) {
  model::World w = EditWorld();
  const model::HexRef h{1, 1, 20};
  // The small hex on the other side of the eastern edge. Roads and rivers are held on both sides
  // of an edge, a wall only on the one it was built on.
  const model::HexRef across = Neighbour(w, h, geometry::E);
  for (const char* line : {"road 1/1:20 E", "river 1/1:20 E", "wall 1/1:20 E", "waste 1/1:20"})
    ASSERT_EQ(ApplyEditLine(w, line), "");
  // Gives the neighbour a wall of its own on the same edge, so that taking down the other wall can
  // be seen to spare it.
  At(w, across).Waelle = 1u << geometry::W;
  for (const char* line :
       {"road 1/1:20 E -", "river 1/1:20 4 -", "wall 1/1:20 E -", "waste 1/1:20 -"})
    ASSERT_EQ(ApplyEditLine(w, line), "") << line;
  // Back to plain lowland without owner, so each of the four lines with "-" took away what it
  // should. Side 4 in the river line is E.
  EXPECT_EQ(At(w, h), (model::HexFeld{Tiefland, 0, 0, 0, 0, ' '}));
  // Road and river are gone from the far side too, though only 1/1:20 was named, and the
  // neighbour's own wall still stands.
  EXPECT_EQ(At(w, across), (model::HexFeld{Tiefland, 0, 1u << geometry::W, 0, 0, ' '}));
}

// The reason is compared as a whole, so rewording a message means changing its row here.
struct Refused {
  const char* Line;
  const char* Reason;
};

TEST(EditCommands, ARefusedLineSaysWhyAndChangesNothing) {
  // The limits are tried just past their ends: small hex 49, radius 51, side 6, place number 1001.
  // The long name has 41 characters with ß and ü counted as one each. Some rows hang on EditWorld:
  // 2/2:1 is sea, so 2/2:2 can have no river to the west, and number 7 belongs to the town.
  const std::vector<Refused> table = {
      {"paint 1/1:1 Tiefland",
       "unknown command paint (terrain, waste, owner, flood, wall, road, river, mine, place, "
       "kind, rename, move, copy)"},
      {"terrain 1/1:1", "a line is terrain GX/GY:N TERRAIN"},
      {"terrain 1/1 Tiefland", "the position must be GX/GY:N"},
      {"terrain 5/1:1 Tiefland", "great hex 5/1 is outside the 4 x 3 world"},
      {"terrain 1/1:49 Tiefland", "a small hex is numbered 1..48"},
      {"terrain 1/1:1 Sumpf", "unknown terrain Sumpf"},
      {"terrain 1/1:1 16", "unknown terrain 16"},
      {"waste 4/3:1", "4/3:1 is sea: no waste-land mark on sea"},
      {"waste 1/1:1 +", "a line is waste GX/GY:N [-]"},
      {"owner 1/1:1 AB", "an owner is a letter A..Z or - for none, not AB"},
      {"owner 4/3:5 A", "4/3:5 is sea: no owner on sea"},
      {"owner 1/1:1 A 51", "the radius must be 0..50"},
      {"owner 1/1 A 2", "a line is owner GX/GY L, without a radius"},
      {"flood 2/2:1 A", "2/2:1 is sea: the flood starts on land"},
      {"wall 1/1:1 N", "a side is 0..5 or SW, W, NW, NE, E, SE, not N"},
      {"wall 1/1:1 6", "a side is 0..5 or SW, W, NW, NE, E, SE, not 6"},
      {"wall 4/3:1 0", "4/3:1 is sea: no wall on sea"},
      {"road 4/3:1 0", "4/3:1 is sea: no road on sea"},
      {"river 2/2:2 W", "no river towards sea: 2/2:1 is sea"},
      {"mine 1/1:1 Kohle",
       "a mine is 1..6, Edelsteine, Gold, Silber, Zinn, Kupfer, Eisen or -, not Kohle"},
      {"mine 4/3:1 Gold", "4/3:1 is sea: no mine on sea"},
      {"place 1/1:1 Dorf Name",
       "a place kind is 1..6, Burg, Stadt, Festungstadt, Hauptstadt, Festungshauptstadt or "
       "Ruine, not Dorf"},
      {"place 4/3:1 Burg Name", "4/3:1 is sea: no place on sea"},
      {"place 2/2:23 Burg Name", "2/2:23 has place 7 already"},
      {"place 1/1:1 Burg Name 7", "place number 7 is taken"},
      {"place 1/1:1 Burg Name 1001", "a place number is 1..1000"},
      {"place 1/1:1 Burg \"Name", "the quote is not closed"},
      {"place 1/1:1 Burg \"Burg am großen Walde über dem Fluß Eisena\"",
       "a name has at most 40 characters, not 41"},
      {"place 1/1:1 Burg \"Burg €\"", "the name holds a character code page 437 lacks"},
      {"place 1/1:1 -", "no place on 1/1:1"},
      {"kind 1/1:1 Burg", "no place on 1/1:1"},
      {"rename 1/1:1 Neu", "no place on 1/1:1"},
      {"move 2/2:23 4/3:1", "4/3:1 is sea: no place on sea"},
      {"move 2/2:23 2/2:23", "2/2:23 has place 7 already"},
      {"\"terrain\" 1/1:1 Tiefland", "a line begins with a command"},
      {"copy 1/1:1-1/1:9 1/1:20", "a line is copy GX/GY:N-GX/GY:N to GX/GY:N [owners]"},
      {"copy 1/1:1-1/1:9 to 1/1:20 with", "a line is copy GX/GY:N-GX/GY:N to GX/GY:N [owners]"},
      {"copy 1/1:1+1/1:9 to 1/1:20", "the region is GX/GY:N-GX/GY:N, its two corners"},
      {"copy 1/1:1-1/9:9 to 1/1:20", "great hex 1/9 is outside the 4 x 3 world"},
  };
  for (const Refused& row : table) {
    SCOPED_TRACE(row.Line);
    model::World w = EditWorld();
    EXPECT_EQ(ApplyEditLine(w, row.Line), row.Reason);
    // Compares the whole world, so a line may not do half its work before it is refused.
    EXPECT_TRUE(w == EditWorld());
  }
}

TEST(EditCommands, EveryBadLineIsToldAndEachLineSeesTheLinesBefore) {
  model::World w = EditWorld();
  const EditRun run = ApplyEditCommands(w,
                                        "# a turn\n"
                                        "terrain 4/3:1 Tiefland\n"
                                        "place 4/3:1 Stadt \"Neue Stadt\" 30\r\n"
                                        "place 4/3:2 Burg Zweite\n"
                                        "\n"
                                        "move 4/3:1 1/1:1\n"
                                        "rename 4/3:1 Wieder\n"
                                        "kind 1/1:1 Hauptstadt");
  ASSERT_EQ(run.Errors.size(), 2u);
  EXPECT_EQ(run.Errors[0].Line, 4);
  EXPECT_EQ(run.Errors[0].Reason, "4/3:2 is sea: no place on sea");
  EXPECT_EQ(run.Errors[1].Line, 7);
  EXPECT_EQ(run.Errors[1].Reason, "no place on 4/3:1");
  EXPECT_EQ(w.Orte[30], (model::Ort{model::Hauptstadt, ' ', "Neue Stadt", 1, 1, 1}));
  EXPECT_EQ(model::PlaceNumber(At(w, {1, 1, 1}).Orte), 30);
}

TEST(EditCommands, TheLogTellsEachAppliedLineWithWhatItChanged) {
  model::World w = EditWorld();
  const EditRun run =
      ApplyEditCommands(w, "owner 2/2:23 A  # taken\nwall 1/1:20 E\nwall 1/1:20 E\n");
  ASSERT_EQ(run.Applied.size(), 3u);
  EXPECT_EQ(run.Applied[0].Line, 1);
  // The log keeps the command without its comment and without the spaces before it.
  EXPECT_EQ(run.Applied[0].Command, "owner 2/2:23 A");
  // The owner of a small hex with a place stands in two spots, so one command gives two
  // differences, the small hex's first.
  ASSERT_EQ(run.Applied[0].Changes.size(), 2u);
  const Difference& hex = run.Applied[0].Changes[0];
  EXPECT_EQ(hex.What, Part::Owner);
  EXPECT_EQ(hex.At, Town);
  EXPECT_EQ(hex.Old, "C");
  EXPECT_EQ(hex.New, "A");
  const Difference& place = run.Applied[0].Changes[1];
  EXPECT_EQ(place.What, Part::PlaceOwner);
  EXPECT_EQ(place.PlaceNo, 7);
  ASSERT_EQ(run.Applied[1].Changes.size(), 1u);
  EXPECT_EQ(run.Applied[1].Changes[0].What, Part::Wall);
  EXPECT_EQ(run.Applied[1].Changes[0].Side, geometry::E);
  // The wall was there already. The line still counts as applied and is logged, with no changes.
  EXPECT_TRUE(run.Applied[2].Changes.empty());
}

// A place without a number gets one as the editor draws it: the same
// random sequence gives the same number, and a number taken is drawn again.
TEST(EditCommands, APlaceWithoutANumberGetsOneDrawnAsTheEditorDraws) {
  platform::SeedRandom(5);
  // Draws on a world equal to the one below and with the same seed, which makes this the number
  // the command has to pick.
  const uint16_t first = DrawFreePlaceNumber(EditWorld());
  model::World w = EditWorld();
  platform::SeedRandom(5);
  ASSERT_EQ(ApplyEditLine(w, "place 1/1:1 Burg Erste"), "");
  EXPECT_EQ(model::PlaceNumber(At(w, {1, 1, 1}).Orte), first);
  EXPECT_EQ(w.Orte[first].Name, "Erste");

  model::World full = EditWorld();
  // A kind other than 0 is enough to make a number taken. Draws stay within 1..998, so this leaves
  // none to draw, though 999 and 1000 are still free.
  for (int n = 1; n <= 998; ++n) full.Orte[n].OrtType = 1;
  EXPECT_EQ(ApplyEditLine(full, "place 1/1:1 Burg Letzte"), "every place number 1..998 is taken");
  // The region holds the town, and its copy would need a number drawn anew.
  EXPECT_EQ(ApplyEditLine(full, "copy 2/2:23-2/2:23 to 1/1:1"),
            "the region holds more places than place numbers are free");
  // A number given by hand may go up to 1000, so 999 works where drawing fails. It also shows that
  // the two refused lines left 1/1:1 without a place.
  EXPECT_EQ(ApplyEditLine(full, "place 1/1:1 Burg Letzte 999"), "");
}

}  // namespace
}  // namespace rules
