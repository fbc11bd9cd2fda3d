// tarchart edit and tarchart diff through the executable: what is written
// and told, and that diff's commands give the new map back byte for byte.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/map_image.h"
#include "model/world.h"
#include "platform/machine.h"
#include "rules/edit_commands.h"
#include "support/map_fixture.h"
#include "support/screenshot.h"
#include "support/script_run.h"

namespace {

// Terrain bytes: land, where edits are taken, and sea, where owners and rivers are refused.
constexpr uint8_t Tiefland = 0x22, Wasser = 0x00;

// Lowland of 4 x 2 great hexes with a sea great hex 4/2 and a town of B on
// 2/1:10.
model::World Start() {
  model::World w = fixture::BlankWorld(4, 2, Tiefland);
  // A great hex has 48 small hexes, numbered from 1. All of 4/2 becomes sea, which gives the
  // refusal tests 4/2:1 to aim at.
  for (uint8_t gh = 1; gh <= 48; ++gh) model::Cell(w, 4, 2, gh).Terrain = Wasser;
  // The small hex points to place 3 and place 3 points back to 2/1:10, so the two lines must
  // agree. The owner stands in both, which is why one change of owner is told twice, for the small
  // hex and for the place.
  model::Cell(w, 2, 1, 10) = {Tiefland, model::OrteWord(3, 0), 0, 0, 0, 'B'};
  w.Orte[3] = {2, 'B', "Altstadt", 2, 1, 10};
  return w;
}

// A turn's moves: A takes land around its new castle, B's town changes hands.
constexpr const char* Moves =
    "# turn 4\n"
    "owner 1/1:20 A 1\n"
    "place 1/1:20 Burg \"Neu Eschen\"\n"
    "road 1/1:20 E\n"
    "owner 2/1:10 a   # taken by A\n";

// Each test gets its own folder with a fresh start map in it, so an edit in place cannot reach
// another test.
struct EditRun : testing::Test {
  scriptrun::ScriptRun run;
  void SetUp() override { run.WriteFile("welt.map", model::EncodeMap(Start())); }
  model::World Read(const std::string& name) {
    model::World w;
    std::string reason;
    EXPECT_TRUE(model::DecodeMap(run.ReadBytes(name), w, reason)) << reason;
    return w;
  }
};

TEST_F(EditRun, WritesTheEditedMapAndALineForEachCommand) {
  run.WriteFile("zug.txt", std::string(Moves));
  ASSERT_EQ(run.RunArguments(
                {"edit", "welt.map", "--commands", "zug.txt", "-o", "neu.map", "--log", "zug.log"}),
            0)
      << run.Stderr;
  EXPECT_EQ(run.Stderr, "");
  // What the rules give for the same lines with the same drawn numbers.
  model::World expected = Start();
  // The rules draw from a generator shared by the whole process. Without this reset the result
  // would depend on what earlier tests had drawn, while the executable starts afresh on every run.
  platform::SeedRandom(platform::StartingSeed);
  ASSERT_TRUE(rules::ApplyEditCommands(expected, Moves).Errors.empty());
  // An empty string means equal; otherwise the failure tells where the two maps first part.
  EXPECT_EQ(fixture::FirstDifference(model::EncodeMap(expected), run.ReadBytes("neu.map")), "");
  EXPECT_EQ(run.ReadBytes("welt.map"), model::EncodeMap(Start()));

  const std::string log = run.ReadFile("zug.log");
  // Cuts out the block of the first command. It is numbered 2 because the comment line counts too.
  // Radius 1 takes the small hex and its six neighbours, hence 1 + 6 = 7 changes, in order of
  // their numbers.
  EXPECT_EQ(log.substr(0, log.find("3: place")),
            "2: owner 1/1:20 A 1\n"
            "  1/1:13 owner: - -> A\n"
            "  1/1:14 owner: - -> A\n"
            "  1/1:19 owner: - -> A\n"
            "  1/1:20 owner: - -> A\n"
            "  1/1:21 owner: - -> A\n"
            "  1/1:27 owner: - -> A\n"
            "  1/1:28 owner: - -> A\n");
  // The command is logged as typed, with the small "a" but without its trailing comment; the
  // change itself shows the capital letter.
  EXPECT_NE(log.find("5: owner 2/1:10 a\n  2/1:10 owner: B -> A\n  2/1:10 place 3 owner: B -> A\n"),
            std::string::npos)
      << log;
}

TEST_F(EditRun, EveryBadLineIsToldAndNothingIsWritten) {
  run.WriteFile("zug.txt",
                std::string("owner 4/2:1 A\n") + Moves + "river 4/2:1 SE\nkind 1/1:1 2\n");
  EXPECT_EQ(run.RunArguments({"edit", "welt.map", "--commands", "zug.txt", "--in-place"}), 2);
  EXPECT_EQ(run.Stderr,
            "tarchart: zug.txt:1: 4/2:1 is sea: no owner on sea\n"
            "tarchart: zug.txt:7: 4/2:1 is sea: no river on sea\n"
            "tarchart: zug.txt:8: no place on 1/1:1\n");
  EXPECT_EQ(run.ReadBytes("welt.map"), model::EncodeMap(Start()));
}

TEST_F(EditRun, ReadsTheStandardInputAndWritesInPlaceTheSameBytesEachTime) {
  run.WriteFile("zug.txt", std::string(Moves));
  // This run has to come first: the next one replaces welt.map, and both must start from the same
  // map.
  ASSERT_EQ(run.RunArguments({"edit", "welt.map", "--commands", "zug.txt", "-o", "a.map"}), 0);
  run.Stdin = Moves;
  ASSERT_EQ(run.RunArguments({"edit", "welt.map", "--commands", "-", "--in-place"}), 0)
      << run.Stderr;
  // Equal bytes also mean that both runs drew the same numbers.
  EXPECT_EQ(run.ReadBytes("welt.map"), run.ReadBytes("a.map"));
}

TEST_F(EditRun, RefusesToGuessWhereTheMapGoes) {
  run.WriteFile("zug.txt", std::string(Moves));
  EXPECT_EQ(run.RunArguments({"edit", "welt.map", "--commands", "zug.txt"}), 2);
  EXPECT_EQ(run.Stderr,
            "tarchart: edit: give either -o OUT.map or --in-place (see tarchart edit --help)\n");
  // Both targets at once are refused just like none.
  EXPECT_EQ(
      run.RunArguments({"edit", "welt.map", "--commands", "zug.txt", "-o", "a.map", "--in-place"}),
      2);
  EXPECT_EQ(run.RunArguments({"edit", "welt.map", "--commands", "fehlt.txt", "-o", "a.map"}), 2);
  EXPECT_EQ(run.Stderr, "tarchart: fehlt.txt: cannot be opened: No such file or directory\n");
  EXPECT_EQ(run.RunArguments(
                {"edit", "welt.map", "--commands", "zug.txt", "-o", "a.map", "--log", "zug.txt"}),
            2);
  EXPECT_EQ(run.Stderr, "tarchart: zug.txt: is the command file, which the log would replace\n");
  // The command file is guarded against the map as well as against the log, and its text is
  // compared afterwards.
  EXPECT_EQ(run.RunArguments({"edit", "welt.map", "--commands", "zug.txt", "-o", "zug.txt"}), 2);
  EXPECT_EQ(run.ReadFile("zug.txt"), Moves);
  EXPECT_FALSE(run.Exists("a.map"));
}

// diff tells its result by the exit code: 0 for equal maps, 1 for differences, 2 for an error. A 1
// is therefore the success expected below, also with --commands or a picture.
TEST_F(EditRun, DiffTellsTheDifferencesAndTheCommandsThatMakeThem) {
  run.WriteFile("zug.txt", std::string(Moves));
  ASSERT_EQ(run.RunArguments({"edit", "welt.map", "--commands", "zug.txt", "-o", "neu.map"}), 0);

  EXPECT_EQ(run.RunArguments({"diff", "welt.map", "welt.map"}), 0);
  EXPECT_EQ(run.Stdout, "");
  EXPECT_EQ(run.RunArguments({"diff", "welt.map", "neu.map"}), 1);
  EXPECT_NE(run.Stdout.find("2/1:10 owner: B -> A\n2/1:10 place 3 owner: B -> A\n"),
            std::string::npos)
      << run.Stdout;
  EXPECT_EQ(run.RunArguments({"diff", "welt.map", "neu.map", "--format", "json"}), 1);
  EXPECT_NE(run.Stdout.find("{\"position\":\"2/1:10\",\"part\":\"place owner\",\"place\":3,"
                            "\"old\":\"B\",\"new\":\"A\"}"),
            std::string::npos)
      << run.Stdout;

  EXPECT_EQ(run.RunArguments({"diff", "welt.map", "neu.map", "--commands"}), 1);
  // The output goes back in unchanged as a command file, so diff may print nothing there that edit
  // cannot read.
  run.WriteFile("wieder.txt", run.Stdout);
  ASSERT_EQ(run.RunArguments({"edit", "welt.map", "--commands", "wieder.txt", "-o", "wieder.map"}),
            0)
      << run.Stderr;
  EXPECT_EQ(run.ReadBytes("wieder.map"), run.ReadBytes("neu.map"));

  // The picture: the new map, with the changed small hexes outlined.
  EXPECT_EQ(run.RunArguments({"diff", "welt.map", "neu.map", "-o", "zug.png"}), 1);
  ASSERT_EQ(run.RunArguments({"render", "neu.map", "-o", "neu.png"}), 0);
  const screens::Image marked = screens::ReadPng(run.Path("zug.png"));
  const screens::Image plain = screens::ReadPng(run.Path("neu.png"));
  // Pictures of unequal width would differ in any case; only at the same width does the next check
  // speak for the outlines.
  ASSERT_EQ(marked.Width, plain.Width);
  EXPECT_NE(marked.Pixels, plain.Pixels);
}

TEST_F(EditRun, DiffGivesTwoOnAnError) {
  run.WriteFile("klein.map", model::EncodeMap(fixture::BlankWorld(2, 2)));
  EXPECT_EQ(run.RunArguments({"diff", "welt.map", "klein.map"}), 2);
  EXPECT_EQ(run.Stderr, "tarchart: klein.map: is 2 x 2 great hexes, welt.map 4 x 2\n");
  EXPECT_EQ(run.RunArguments({"diff", "welt.map", "fehlt.map"}), 2);
  model::World odd = Start();
  // An owner on sea, set directly in the world because the owner command refuses it. No list of
  // commands can lead to this map.
  model::Cell(odd, 4, 2, 1).Besitzer = 'A';
  run.WriteFile("odd.map", model::EncodeMap(odd));
  EXPECT_EQ(run.RunArguments({"diff", "welt.map", "odd.map", "--commands"}), 2);
  EXPECT_EQ(run.Stderr,
            "tarchart: odd.map: holds what no edit command makes: 4/2:1 owner: - -> A\n");
  // Not even the commands that could be given are printed, so nobody can take a part for the
  // whole.
  EXPECT_EQ(run.Stdout, "");
}

}  // namespace
