/*
 * Checks that the difference between two worlds can be written as edit commands and as a readable
 * list. Random command lines build pairs of worlds, CommandsBetween writes the lines that lead
 * from one to the other, and replaying them with ApplyEditLine must give the second world exactly.
 * Two fixed examples then cover what no command can make, which is handed back as left over, and
 * the order and wording of the differences.
 */
#include "rules/diff_commands.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "rules/command_words.h"
#include "rules/edit_commands.h"
#include "rules/map_diff.h"
#include "support/map_fixture.h"

namespace rules {
namespace {

constexpr uint8_t Tiefland = 0x22;

// A random edit line for w, a world of 4 x 2 great hexes: every command,
// with positions, kinds and names drawn, the commands on a place mostly at
// one; many lines are refused, which is part of it.
std::string RandomLine(std::mt19937& rng, const model::World& w) {
  // Gives 0 to n - 1, so n must be above 0; callers add 1 where numbering starts at 1.
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  std::vector<std::string> places;
  // An entry with kind 0 is free. The list is read from the world as it stands now, so a line can
  // hit a place that an earlier line made.
  for (const model::Ort& o : w.Orte)
    if (o.OrtType != 0) places.push_back(PositionText({o.GrossHexX, o.GrossHexY, o.KleinHex}));
  const std::string at = std::to_string(1 + pick(4)) + "/" + std::to_string(1 + pick(2)) + ":" +
                         std::to_string(1 + pick(48));
  // Takes a place half the time once there is one. Random positions alone would seldom meet a
  // place, and kind, rename and move would nearly always be refused.
  const std::string pos = !places.empty() && pick(2) ? places[pick(int(places.size()))] : at;
  static const char* terrains[] = {"Wasser",       "PackEis", "Tiefland",
                                   "Hochlandwald", "Gebirge", "Eiswüste"};
  static const char* sides[] = {"SW", "W", "NW", "NE", "E", "SE"};
  // One time in five no owner, otherwise A to D. With so few letters, neighbouring land often
  // shares an owner, which gives the flood something to spread over.
  const std::string owner = pick(5) == 0 ? "-" : std::string(1, static_cast<char>('A' + pick(4)));
  const std::string side = sides[pick(6)];
  const std::string off = pick(3) == 0 ? " -" : "";
  const std::string name = "\"Ort " + std::to_string(pick(100)) + (pick(2) ? " Ö\"" : "\"");
  // Terrain has two of the fourteen numbers and so comes up twice as often; 13 falls to the
  // default, a move.
  switch (pick(14)) {
    case 0:
    case 1:
      return "terrain " + pos + " " + terrains[pick(6)];
    case 2:
      return "waste " + pos + off;
    case 3:
      return "owner " + pos + " " + owner + (pick(2) ? " " + std::to_string(pick(4)) : "");
    case 4:
      return "flood " + pos + " " + owner;
    case 5:
      return "wall " + pos + " " + side + off;
    case 6:
      return "road " + pos + " " + side + off;
    case 7:
      return "river " + pos + " " + side + off;
    case 8:
      return "mine " + pos + " " + (pick(4) == 0 ? "-" : std::to_string(1 + pick(6)));
    case 9:
      return "place " + pos + " " + std::to_string(1 + pick(6)) + " " + name +
             (pick(2) ? " " + std::to_string(1 + pick(1000)) : "");
    case 10:
      return pick(2) ? "place " + pos + " -" : "kind " + pos + " " + std::to_string(1 + pick(6));
    case 11:
      return "rename " + pos + " " + name;
    case 12:
      // The target is one of the region's own corners, so the paste can fall on the land it was
      // copied from.
      return "copy " + at + "-" + pos + " to " + at + (pick(2) ? " owners" : "");
    default:
      return "move " + pos + " " + at;
  }
}

// Works on its own copy of the world and ignores the answers, since a refused line changes
// nothing. Each line is drawn from the world the lines before it left.
model::World Edited(model::World w, std::mt19937& rng, int lines) {
  for (int i = 0; i < lines; ++i) ApplyEditLine(w, RandomLine(rng, w));
  return w;
}

// The property: the commands diff writes turn the old world into the new one
// byte for byte, for pairs near each other and pairs far apart.
TEST(DiffCommands, TurnTheOldWorldIntoTheNewOneByteForByte) {
  std::mt19937 rng(2027);
  for (int pair = 0; pair < 60; ++pair) {
    SCOPED_TRACE(testing::Message() << "pair " << pair);
    const model::World base = fixture::BlankWorld(4, 2, Tiefland);
    const model::World before = Edited(base, rng, 400);
    // Every third pair grows apart from the blank world by 400 lines on each side. The others add
    // a few lines to the old world: 1 + 3 = 4 for pair 1, 1 + 177 = 178 for pair 59.
    const model::World after =
        pair % 3 == 0 ? Edited(base, rng, 400) : Edited(before, rng, 1 + pair * 3);
    const DiffCommands c = CommandsBetween(before, after);
    // Both worlds were made by commands alone, so commands must be enough to tell them apart. The
    // message reads the first entry only when the check fails, and then there is one.
    ASSERT_TRUE(c.Left.empty()) << PartName(c.Left[0].What);
    model::World replayed = before;
    // The order counts, as each line must be accepted in the world its predecessors made.
    for (const std::string& line : c.Lines) ASSERT_EQ(ApplyEditLine(replayed, line), "") << line;
    ASSERT_EQ(fixture::FirstDifference(model::EncodeMap(after), model::EncodeMap(replayed)), "");
    EXPECT_EQ(DiffWorlds(before, after).empty(), before == after);
  }
}

TEST(DiffCommands, WhatNoCommandMakesIsLeft) {
  const model::World before = fixture::BlankWorld(2, 1, Tiefland);
  model::World after = before;
  // The owner command refuses sea and the road command sets the road on both small hexes it joins,
  // so neither of these two states can be reached by commands.
  model::Cell(after, 1, 1, 5) = {0x00, 0, 0, 0, 0, 'A'};  // an owner on sea
  model::Cell(after, 1, 1, 9).Strassen = 1;               // a road on one side only
  const DiffCommands c = CommandsBetween(before, after);
  ASSERT_EQ(c.Left.size(), 2u);
  EXPECT_EQ(c.Left[0].What, Part::Owner);
  EXPECT_EQ(c.Left[0].At, (model::HexRef{1, 1, 5}));
  EXPECT_EQ(c.Left[1].What, Part::Road);
  EXPECT_EQ(c.Left[1].At, (model::HexRef{1, 1, 9}));
}

TEST(DiffWorlds, TellsEachPartInOrderOfPosition) {
  const model::World before = fixture::BlankWorld(2, 2, Tiefland);
  model::World after = before;
  // 0x32 is Tiefland with the waste mark. One small hex gets a mark, an owner, a wall on side 0,
  // mine 2 and place 4, so the order of the parts within a small hex can be seen.
  model::Cell(after, 2, 1, 3) = {0x32, model::OrteWord(4, 2), 0x01, 0, 0, 'B'};
  after.Orte[4] = {1, 'B', "Eck", 2, 1, 3};
  // 0x20 is bit 5, which the list gives as side 5.
  model::Cell(after, 1, 2, 1).Fluesse = 0x20;
  model::Cell(after, 1, 1, 48).Besitzer = 'Z';
  std::vector<std::string> lines;
  for (const Difference& d : DiffWorlds(before, after))
    lines.push_back(PositionText(d.At) + " " + PartName(d.What) + " " + std::to_string(d.Side) +
                    " " + std::to_string(d.PlaceNo) + ": " + d.Old + " -> " + d.New);
  // Great hexes go row by row, so 2/1 comes before 1/2. Within a small hex its own parts come
  // first and the place's record after them, and only the record's lines carry the place number.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "1/1:48 owner 0 0: - -> Z",
                       "2/1:3 waste mark 0 0: no -> yes",
                       "2/1:3 owner 0 0: - -> B",
                       "2/1:3 wall 0 0: no -> yes",
                       "2/1:3 mine 0 0: none -> Gold",
                       "2/1:3 place 0 0: none -> 4",
                       "2/1:3 place kind 0 4: none -> Burg",
                       "2/1:3 place name 0 4: \"\" -> \"Eck\"",
                       "2/1:3 place owner 0 4: - -> B",
                       "2/1:3 place position 0 4: none -> 2/1:3",
                       "1/2:1 river 5 0: no -> yes",
                   }));
}

}  // namespace
}  // namespace rules
