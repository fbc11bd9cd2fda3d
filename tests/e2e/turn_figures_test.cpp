// One figure in every file of a turn: a game with sightings, a conceal, an
// alliance and memory, in which empire A loses land between the turns, and
// each file that states an empire's figure states the same one.  And the
// slips a turn refuses: memory dropped without a word, another empire's
// files.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "model/map_image.h"
#include "model/world.h"
#include "support/script_run.h"

namespace {

using scriptrun::ScriptRun;

// The number after "key": in the first object of json that starts with
// {"empire":"L".
long JsonFigure(const std::string& json, char empire, const std::string& key) {
  // The opening brace and the quotes are part of the pattern, so a letter elsewhere in the text
  // does not match. The key is then searched from that object on without looking for its end, so
  // it has to be a key that the empire's object holds.
  const std::size_t at = json.find("{\"empire\":\"" + std::string(1, empire) + "\"");
  const std::size_t found = json.find("\"" + key + "\":", at);
  EXPECT_NE(at, std::string::npos);
  EXPECT_NE(found, std::string::npos) << key;
  // The 3 skips the two quotes and the colon: for explored, 8 letters long, the number starts 11
  // characters after the match. stol stops at the first character that is no digit, so the rest of
  // the JSON may follow.
  return std::stol(json.substr(found + key.size() + 3));
}

// Returns the text of each cell in the table row whose first cell is the empire's letter, so index
// 0 is the letter itself and the figures start at 1. A cell's text ends at the first tag inside
// it.
std::vector<std::string> Cells(const std::string& page, char empire) {
  const std::string start = "<tr><td>" + std::string(1, empire) + "</td>";
  const std::size_t at = page.find(start);
  EXPECT_NE(at, std::string::npos);
  // The row is cut before its closing tag but keeps the last cell's own end tag, which the search
  // for the text's end relies on.
  const std::string row = page.substr(at, page.find("</tr>", at) - at);
  std::vector<std::string> cells;
  for (std::size_t open = row.find("<td"); open != std::string::npos;
       open = row.find("<td", open + 1)) {
    // Looking for the closing bracket first steps over attributes such as class or data-label.
    const std::size_t start = row.find('>', open) + 1;
    cells.push_back(row.substr(start, row.find('<', start) - start));
  }
  return cells;
}

// A world of three empires and two turns; between them A loses every small
// hex of its on one great hex.
class TurnFigures : public ::testing::Test {
 protected:
  // Plays turn 1 into t1 and only then changes welt.map, so t1 describes the world before the
  // loss. A failed ASSERT here also keeps the test body from running.
  void SetUp() override {
    ASSERT_EQ(
        run.RunArguments({"demo", "welt.map", "--size", "10x6", "--empires", "3", "--seed", "3"}),
        0)
        << run.Stderr;
    // Both lines name small hex 30 of great hex 6/6, so B's conceal and A's sighting of radius 1
    // meet in one spot.
    run.WriteFile("sicht.txt", std::string("B 6/6:30 -\nA 6/6:30 1\n"));
    // The first turn has no --previous. Its --remember is what later makes a turn without
    // --remember or --forget a refused one.
    ASSERT_EQ(run.RunArguments({"turn", "welt.map", "--out", "t1", "--sightings", "sicht.txt",
                                "--share", "A:B", "--remember", "--no-pictures"}),
              0)
        << run.Stderr;
    model::World w;
    std::string reason;
    ASSERT_TRUE(model::DecodeMap(run.ReadBytes("welt.map"), w, reason)) << reason;
    int lost = 0;
    // Only the two outer loops stop once something is lost; the inner one runs to the end, so the
    // first great hex where A owns anything is cleared completely and no other is touched.
    for (int gy = 1; gy <= w.MapYSize && lost == 0; ++gy)
      for (int gx = 1; gx <= w.MapXSize && lost == 0; ++gx)
        for (int gh = 1; gh <= model::SmallHexes; ++gh)
          if (model::Cell(w, gx, gy, gh).Besitzer == 'A') {
            model::Cell(w, gx, gy, gh).Besitzer = ' ';
            ++lost;
          }
    // Without a loss the second turn would see the same world, and the comparison of A's map with
    // the full one would prove little.
    ASSERT_GT(lost, 0);
    run.WriteFile("welt.map", model::EncodeMap(w));
  }
  ScriptRun run;
};

TEST_F(TurnFigures, EveryFileStatesTheSameFigures) {
  ASSERT_EQ(run.RunArguments({"turn", "welt.map", "--previous", "t1", "--out", "t2", "--sightings",
                              "sicht.txt", "--share", "A:B", "--remember", "--no-pictures"}),
            0)
      << run.Stderr;
  const std::string summary = run.ReadFile("t2/turn.json"), text = run.ReadFile("t2/turn.txt");
  // Stderr is copied now because the stats runs in the loop below replace it.
  const std::string master = run.ReadFile("t2/index.html"), told = run.Stderr;
  for (char e : std::string("ABC")) {
    SCOPED_TRACE(std::string("empire ") + e);
    const std::string k(1, e);
    ASSERT_EQ(run.RunArguments({"stats", "t2/" + k + ".map", "--empire", k}), 0);
    EXPECT_EQ(run.ReadFile("t2/" + k + ".txt"), run.Stdout) << "L.txt is stats of L.map";
    // The figures of turn.json are the reference; the other files are compared with them below.
    const long explored = JsonFigure(summary, e, "explored");
    const long inSight = JsonFigure(summary, e, "in_sight");
    const long land = JsonFigure(summary, e, "small_hexes");
    const long places = JsonFigure(summary, e, "places");
    const long mines = JsonFigure(summary, e, "mines");
    const std::string json = run.ReadFile("t2/" + k + ".json");
    // The commas around the numbers keep 19 from matching the start of 190.
    EXPECT_NE(json.find("\"explored\":" + std::to_string(explored) +
                        ",\"in_sight\":" + std::to_string(inSight) + ","),
              std::string::npos);
    const std::string page = run.ReadFile("t2/" + k + ".html");
    // 2880 is 10 x 6 great hexes of 48 small hexes each.
    EXPECT_NE(page.find("erforscht " + std::to_string(explored) + " von 2880 Kleinfeldern"),
              std::string::npos);
    if (land > 0) {
      EXPECT_NE(page.find("<th>zusammen</th><td class=\"zahl\" data-label=\"Kleinfelder\">" +
                          std::to_string(land) + "</td>"),
                std::string::npos);
    }
    const std::vector<std::string> cells = Cells(master, e);
    // Stops before the indexes up to 5 below could run past the end.
    ASSERT_GE(cells.size(), 6u);
    EXPECT_EQ(cells[1], std::to_string(explored) + " von 2880");
    EXPECT_EQ(cells[2], std::to_string(inSight));
    // Only the part before the first blank is the figure; a cell without a blank is compared
    // whole.
    EXPECT_EQ(cells[3].substr(0, cells[3].find(' ')), std::to_string(land));
    EXPECT_EQ(cells[4].substr(0, cells[4].find(' ')), std::to_string(places));
    EXPECT_EQ(cells[5].substr(0, cells[5].find(' ')), std::to_string(mines));
    char row[64];
    // The leading line break ties the match to the start of a line, and the fixed widths check the
    // table's columns as well as its numbers.
    std::snprintf(row, sizeof row, "\n%-6c  %8ld  %8ld", e, explored, inSight);
    EXPECT_NE(text.find(row), std::string::npos) << text;
    EXPECT_NE(told.find("empire " + k + ": " + std::to_string(explored) + " of 2880"),
              std::string::npos)
        << told;
    // Memory and A's map never show B's own letter where B holds nothing.
    model::World map, full;
    std::string reason;
    ASSERT_TRUE(model::DecodeMap(run.ReadBytes("t2/" + k + ".map"), map, reason));
    ASSERT_TRUE(model::DecodeMap(run.ReadBytes("welt.map"), full, reason));
    for (int gy = 1; gy <= full.MapYSize; ++gy)
      for (int gx = 1; gx <= full.MapXSize; ++gx)
        for (int gh = 1; gh <= model::SmallHexes; ++gh)
          if (model::Cell(map, gx, gy, gh).Besitzer == e) {
            // The full map is already the one after the loss, so land that A merely remembers
            // owning fails here if its map still shows it as A's.
            ASSERT_EQ(model::Cell(full, gx, gy, gh).Besitzer, e) << gx << "/" << gy << ":" << gh;
          }
  }
  // The summary names every input.
  EXPECT_NE(summary.find("\"sightings\":\"sicht.txt\",\"players\":null,\"shares\":[\"A:B\"]"),
            std::string::npos)
      << summary;
  EXPECT_NE(text.find("Shares: A:B\n"), std::string::npos);
}

TEST_F(TurnFigures, ATurnAfterARememberingTurnSaysWhetherItRemembers) {
  // Elements 3 and 5 are the previous and the output folder; the last step overwrites them by
  // index.
  std::vector<std::string> turn{"turn",  "welt.map", "--previous",   "t1",
                                "--out", "t2",       "--no-pictures"};
  EXPECT_EQ(run.RunArguments(turn), 2);
  EXPECT_EQ(run.Stderr,
            "tarchart: turn: the last turn remembered (t1/turn.json): give --remember to go on, or "
            "--forget to stop remembering (see tarchart turn --help)\n");
  EXPECT_FALSE(run.Exists("t2"));
  std::vector<std::string> both = turn;
  both.insert(both.end(), {"--remember", "--forget"});
  EXPECT_EQ(run.RunArguments(both), 2);
  EXPECT_NE(run.Stderr.find("--remember and --forget exclude each other"), std::string::npos);
  std::vector<std::string> forget = turn;
  forget.push_back("--forget");
  // This run has to succeed, since its t2 is the previous turn of the last run below.
  ASSERT_EQ(run.RunArguments(forget), 0) << run.Stderr;
  EXPECT_NE(run.ReadFile("t2/turn.json").find("\"remember\":false,\"forget\":true"),
            std::string::npos);
  EXPECT_NE(run.ReadFile("t2/turn.txt").find("Remembering stopped on purpose (--forget)"),
            std::string::npos);
  // The turn after a forgetting turn needs neither.
  turn[3] = "t2";
  turn[5] = "t3";
  EXPECT_EQ(run.RunArguments(turn), 0) << run.Stderr;
}

TEST_F(TurnFigures, AnotherEmpiresFileIsRefusedUnlessInsistedOn) {
  // render: C's visibility file for A.
  EXPECT_EQ(run.RunArguments(
                {"render", "welt.map", "--empire", "A", "--visibility", "t1/C.vis", "-o", "a.png"}),
            2);
  EXPECT_EQ(run.Stderr,
            "tarchart: t1/C.vis: is empire C's file, not A's (--other-empire takes it)\n");
  EXPECT_FALSE(run.Exists("a.png"));
  EXPECT_EQ(run.RunArguments({"render", "welt.map", "--empire", "A", "--visibility", "t1/C.vis",
                              "-o", "a.png", "--other-empire"}),
            0)
      << run.Stderr;
  // turn: last turn's A.vis a link to C.vis.
  std::filesystem::create_directory(run.Path("p"));
  // A.vis is left out because the link made below takes its name.
  for (const char* name : {"A.seen", "A.map", "turn.json"})
    std::filesystem::copy_file(run.Path("t1") / name, run.Path("p") / name);
  std::filesystem::copy_file(run.Path("t1/C.vis"), run.Path("p/C.vis"));
  // The target is relative to the folder p, which is why C.vis was copied there.
  std::filesystem::create_symlink("C.vis", run.Path("p/A.vis"));
  // Only A is played, as p holds no other empire's full set of files, and --remember answers the
  // question that the copied turn.json raises.
  const std::vector<std::string> turn{"turn",       "welt.map",     "--previous", "p",
                                      "--out",      "t2",           "--empires",  "A",
                                      "--remember", "--no-pictures"};
  EXPECT_EQ(run.RunArguments(turn), 2);
  EXPECT_EQ(run.Stderr,
            "tarchart: p/A.vis: leads to C.vis, empire C's file, not A's "
            "(--other-empire takes it)\n");
  EXPECT_FALSE(run.Exists("t2"));
  std::vector<std::string> insist = turn;
  insist.push_back("--other-empire");
  EXPECT_EQ(run.RunArguments(insist), 0) << run.Stderr;
}

}  // namespace
