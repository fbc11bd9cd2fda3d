// tarchart check through the executable: one finding for each kind of
// fault, none for a sound world.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>

#include "e2e/menu_screen.h"
#include "geometry/hex_neighbours.h"
#include "model/map_image.h"
#include "model/world.h"
#include "rules/ledger.h"
#include "support/map_fixture.h"
#include "support/script_run.h"

namespace {

using model::Cell;
using model::World;

// Terrain codes the faults build on. Setting 0x10 on Land gives 0x32, which SoundWorld keeps as
// sound waste land; the same bit on Water gives 0x10, which the check must refuse as code 16.
constexpr uint8_t Land = 0x22, Water = 0x00;

// A 4 x 2 world of lowland with a sound road, river, wall, town and mine.
World SoundWorld() {
  // The faults rely on fixed spots of this world: 1/1:10 carries nothing, 4/2:48 is sea, and place
  // 5 stands at 3/1:40. Moving one of them changes the findings the table below expects.
  World w = fixture::BlankWorld(4, 2);
  for (auto& block : w.Map)
    for (auto& h : block.Map) h.Terrain = Land;
  uint8_t x, y, n;
  // GetNextHex writes the neighbour's great hex and small hex into x, y and n. The two lines after
  // it set the E bit here and the W bit there, because a road or river marked on one side alone is
  // a finding.
  geometry::GetNextHex(w, 1, 1, 30, geometry::E, x, y, n);
  Cell(w, 1, 1, 30).Strassen = Cell(w, 1, 1, 30).Fluesse = 1 << geometry::E;
  Cell(w, x, y, n).Strassen = Cell(w, x, y, n).Fluesse = 1 << geometry::W;
  // The low six bits are the six sides, so the hex is walled all round. Its neighbours get no
  // matching bits: unlike roads and rivers, a wall may stand on one side alone.
  Cell(w, 2, 2, 7).Waelle = 0x3F;
  // The fields run terrain, place word, walls, roads, rivers, owner. OrteWord(5, 2) puts place
  // number 5 and mine code 2 into one word, and record 5 on the next line must point back to
  // 3/1:40, or hex and record would disagree.
  Cell(w, 3, 1, 40) = {0x42, model::OrteWord(5, 2), 0, 0, 0, 'A'};
  w.Orte[5] = {2, 'A', "Hafen", 3, 1, 40};
  Cell(w, 4, 2, 48).Terrain = Water;
  Cell(w, 4, 2, 47).Terrain = Land | 0x10;  // waste land
  return w;
}

// The side of small hex (1, 1):10 that leads to its neighbour in dir.
model::HexFeld& Across(World& w, int dir) {
  // The result refers into w, so writing to it changes the world. The step wraps round the edge of
  // the map: the NW neighbour of 1/1:10 is 4/2:37 in this 4 x 2 world, while the E neighbour is
  // 1/1:11.
  uint8_t x, y, n;
  geometry::GetNextHex(w, 1, 1, 10, dir, x, y, n);
  return Cell(w, x, y, n);
}

// One way to spoil a sound world. Make changes the world in place, and Line is compared as a
// prefix, so the rest of the finding's wording stays free.
struct Fault {
  const char* Name;
  std::function<void(World&)> Make;
  const char* Line;  // how the finding's line begins
};

// Each entry has to break a single rule, since the test demands one line of output. Where a fault
// needs a road or river next to sea, both sides are therefore set, so that no finding for a
// one-sided mark joins in.
const Fault Faults[] = {
    {"road on one side", [](World& w) { Cell(w, 1, 1, 10).Strassen = 1 << geometry::E; },
     "1/1:10 road: on side 4 (E) only"},
    {"river on one side", [](World& w) { Across(w, geometry::NW).Fluesse = 1 << geometry::SE; },
     "4/2:37 river: on side 5 (SE) only: 1/1:10 lacks it"},
    {"wall on sea", [](World& w) { Cell(w, 1, 1, 10) = {Water, 0, 1 << geometry::E, 0, 0, ' '}; },
     "1/1:10 wall: on side 4 (E) on sea"},
    {"road towards sea",
     [](World& w) {
       // The sea hex has the W bit that answers the E bit of 1/1:10, so the road itself agrees.
       // The finding is told once, from the land side.
       Across(w, geometry::E) = {Water, 0, 0, 1 << geometry::W, 0, ' '};
       Cell(w, 1, 1, 10).Strassen = 1 << geometry::E;
     },
     "1/1:10 road: on side 4 (E) towards sea"},
    {"river on sea",
     [](World& w) {
       // The same picture turned round: here 1/1:10 is the sea, so the land side that gets the
       // finding is 1/1:11, looking W.
       Cell(w, 1, 1, 10) = {Water, 0, 0, 0, 1 << geometry::E, ' '};
       Across(w, geometry::E).Fluesse = 1 << geometry::W;
     },
     "1/1:11 river: on side 1 (W) towards sea"},
    {"place on sea",
     [](World& w) {
       // The hex is sea in the sound world already. Hex and record name each other, which leaves
       // the terrain as the one thing wrong.
       Cell(w, 4, 2, 48).Orte = 9;
       w.Orte[9] = {1, ' ', "Insel", 4, 2, 48};
     },
     "4/2:48 place 9: stands on sea"},
    {"mine on sea", [](World& w) { Cell(w, 4, 2, 48).Orte = model::OrteWord(0, 3); },
     "4/2:48 mine: stands on sea"},
    {"place nobody names", [](World& w) { w.Orte[12] = {1, 'B', "Nirgends", 2, 1, 3}; },
     "2/1:3 place 12: no small hex names the record"},
    {"free place named", [](World& w) { Cell(w, 2, 1, 3).Orte = 13; },
     "2/1:3 place 13: the small hex names a free place record"},
    {"place named from elsewhere", [](World& w) { Cell(w, 1, 2, 1).Orte = 5; },
     "1/2:1 place 5: the record stands at 3/1:40, not here"},
    {"sample terrain", [](World& w) { Cell(w, 2, 2, 2).Terrain = 0xE6; },
     "2/2:2 terrain: code 230 is no known terrain"},
    {"sea laid waste", [](World& w) { Cell(w, 4, 2, 48).Terrain = 0x10; },
     "4/2:48 terrain: code 16 is no known terrain"},
    {"hidden mark as owner", [](World& w) { Cell(w, 2, 2, 2).Besitzer = model::HiddenMark; },
     "2/2:2 owner: owner byte 35 is neither blank nor A-Z"},
    {"lower-case place owner", [](World& w) { w.Orte[5].Besitzer = 'a'; },
     "3/1:40 place 5: owner byte 97 is neither blank nor A-Z"},
    {"mine code 7", [](World& w) { Cell(w, 2, 2, 2).Orte = model::OrteWord(0, 7); },
     "2/2:2 mine: code 7 is no known mine"},
    {"place kind 7", [](World& w) { w.Orte[5].OrtType = 7; },
     "3/1:40 place 5: kind 7 is no known place kind"},
};

TEST(CheckCommand, EachFaultGivesOneFinding) {
  for (const Fault& f : Faults) {
    SCOPED_TRACE(f.Name);
    // Built anew for each fault, so that no fault carries over into the next.
    World w = SoundWorld();
    f.Make(w);
    scriptrun::ScriptRun run;
    run.WriteFile("welt.map", model::EncodeMap(w));
    // The exit codes tell the cases apart: 0 for no finding, 1 for findings, 2 for a map or an
    // argument that is refused.
    EXPECT_EQ(run.RunArguments({"check", "welt.map"}), 1) << run.Stderr;
    // With a start position of 0, rfind tries the beginning of the text and nowhere else, so 0
    // means that the output starts with the line.
    EXPECT_EQ(run.Stdout.rfind(f.Line, 0), 0u) << run.Stdout;
    EXPECT_EQ(std::count(run.Stdout.begin(), run.Stdout.end(), '\n'), 1) << run.Stdout;
  }
}

TEST(CheckCommand, SoundWorldsHaveNoFindings) {
  scriptrun::ScriptRun run;
  run.WriteFile("welt.map", model::EncodeMap(SoundWorld()));
  EXPECT_EQ(run.RunArguments({"check", "welt.map"}), 0) << run.Stdout;
  EXPECT_EQ(run.Stdout, "");
  // A wall the editor puts towards sea is sound, as the window puts it too.
  World coast = SoundWorld();
  // The sound world has no road or river at 1/1:10, so turning its E neighbour into sea adds no
  // finding of its own. The wall then comes from the edit command rather than from a bit set by
  // hand.
  Across(coast, geometry::E).Terrain = Water;
  run.WriteFile("kueste.map", model::EncodeMap(coast));
  run.WriteFile("mauer.txt", "wall 1/1:10 E\n");
  ASSERT_EQ(run.RunArguments({"edit", "kueste.map", "--commands", "mauer.txt", "--in-place"}), 0)
      << run.Stderr;
  EXPECT_EQ(run.RunArguments({"check", "kueste.map"}), 0) << run.Stdout;
  // A player map's unexplored terrain is a known code.
  World p = fixture::BlankWorld(2, 1);
  for (auto& h : p.Map[0].Map) h.Terrain = model::Unexplored;
  run.WriteFile("spieler.map", model::EncodeMap(p));
  EXPECT_EQ(run.RunArguments({"check", "spieler.map"}), 0) << run.Stdout;
  // The generated world is sound at every size,
  for (const char* size : {"2x1", "20x12", "42x27"}) {
    ASSERT_EQ(run.RunArguments({"demo", "demo.map", "--size", size, "--force"}), 0) << run.Stderr;
    EXPECT_EQ(run.RunArguments({"check", "demo.map"}), 0) << size << ":\n" << run.Stdout;
    // with its three empires.
    ASSERT_EQ(run.RunArguments({"stats", "demo.map", "--format", "csv"}), 0);
    std::string empires;
    // Takes the first letter of each row, so both the set of empires and their order are compared.
    // The leading e belongs to the row before those of A, B and C.
    for (const std::string& row : e2e::DumpRows(run.Stdout)) empires += row[0];
    EXPECT_EQ(empires, "eABC") << size;
  }
  // and so are the player maps of its turn, whose roads and rivers run on
  // into the unexplored.
  ASSERT_EQ(run.RunArguments({"demo", "demo.map", "--force"}), 0) << run.Stderr;
  // An empty folder stands in for the previous turn, so the turn is played with nothing
  // remembered.
  std::filesystem::create_directory(run.Path("leer"));
  ASSERT_EQ(
      run.RunArguments({"turn", "demo.map", "--previous", "leer", "--out", "zug", "--no-pictures"}),
      0)
      << run.Stderr;
  for (const char* empire : {"zug/A.map", "zug/B.map", "zug/C.map"})
    EXPECT_EQ(run.RunArguments({"check", empire}), 0) << empire << ":\n" << run.Stdout;
}

// Beside its ledger, a player map's one-sided road between small hexes seen
// in different turns is told as coming from memory; seen in the same turn,
// it is a fault as any other.
TEST(CheckCommand, AOneSidedRoadOfAPlayerMapComesFromMemory) {
  scriptrun::ScriptRun run;
  World w = SoundWorld();
  Cell(w, 1, 1, 10).Strassen = 1 << geometry::E;
  run.WriteFile("A.map", model::EncodeMap(w));
  rules::Ledger l = rules::EmptyLedger(4, 2, 5);
  // Every small hex counts as seen in turn 5, the ledger's own turn; the next line sets 1/1:10
  // alone back to turn 2. Its E neighbour stays at 5, which gives the "turn 2 and 5" of the
  // message.
  std::fill(l.LastSeen.begin(), l.LastSeen.end(), uint16_t{5});
  l.LastSeen[rules::VisibBit(4, 1, 1, 10)] = 2;
  run.WriteFile("A.seen", rules::EncodeLedger(l));
  // The remark about memory explains the finding but does not lift it: the exit code is still 1.
  EXPECT_EQ(run.RunArguments({"check", "A.map"}), 1);
  const std::string memory = " (the difference comes from memory: last seen in turn 2 and 5)\n";
  EXPECT_NE(run.Stdout.find("1/1:10 road: on side 4 (E) only"), std::string::npos) << run.Stdout;
  EXPECT_NE(run.Stdout.find(memory), std::string::npos) << run.Stdout;
  // Both ends of the road now have turn 5, so the remark must go while the finding stays.
  l.LastSeen[rules::VisibBit(4, 1, 1, 10)] = 5;
  run.WriteFile("A.seen", rules::EncodeLedger(l));
  EXPECT_EQ(run.RunArguments({"check", "A.map"}), 1);
  EXPECT_EQ(run.Stdout.find("memory"), std::string::npos) << run.Stdout;
}

// demo --empires N: N empires around their capitals, each sound.
TEST(CheckCommand, TheDemoWorldHasTheEmpiresAskedFor) {
  scriptrun::ScriptRun run;
  // Each tuple is the count asked for, the size and the expected letters. The highest count, 26,
  // uses the whole alphabet on the 42x27 map.
  for (const auto& [count, size, letters] :
       {std::tuple<const char*, const char*, std::string>{"1", "20x12", "eA"},
        {"26", "42x27", "eABCDEFGHIJKLMNOPQRSTUVWXYZ"},
        {"10", "20x12", "eABCDEFGHIJ"}}) {
    ASSERT_EQ(run.RunArguments({"demo", "demo.map", "--size", size, "--empires", count, "--force"}),
              0)
        << run.Stderr;
    EXPECT_EQ(run.RunArguments({"check", "demo.map"}), 0) << run.Stdout;
    ASSERT_EQ(run.RunArguments({"stats", "demo.map", "--format", "csv"}), 0);
    std::string empires;
    for (const std::string& row : e2e::DumpRows(run.Stdout)) empires += row[0];
    EXPECT_EQ(empires, letters) << count;
  }
  // 0 and 27 lie just outside the allowed range 1..26, and x is no number; all three get the same
  // message.
  for (const char* bad : {"0", "27", "x"}) {
    EXPECT_EQ(run.RunArguments({"demo", "d.map", "--empires", bad}), 2);
    EXPECT_EQ(run.Stderr,
              "tarchart: demo: --empires must be a number 1..26 (see tarchart demo --help)\n");
  }
}

TEST(CheckCommand, ARefusedMapIsTold) {
  scriptrun::ScriptRun run;
  std::vector<uint8_t> bytes = model::EncodeMap(SoundWorld());
  // Cuts the encoded map short. The message must name the same 1000 as the place where the file
  // ends, and standard output must stay empty, so a refusal cannot be taken for a list of
  // findings.
  bytes.resize(1000);
  run.WriteFile("kurz.map", bytes);
  EXPECT_EQ(run.RunArguments({"check", "kurz.map"}), 2);
  EXPECT_EQ(run.Stderr.rfind("tarchart: kurz.map: not a map: file ends at byte 1000", 0), 0u)
      << run.Stderr;
  EXPECT_EQ(run.Stdout, "");
}

}  // namespace
