// tarchart turn through the executable: each empire's player map and
// visibility file are byte for byte what menu item 5 writes for the same
// answers with nothing clicked but "Save" and "Exit", over two turns.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "model/map_image.h"
#include "model/world.h"
#include "support/map_fixture.h"
#include "support/script_run.h"

namespace {

using scriptrun::ScriptRun;

const std::string Save = "click 600 400\n";
// The mode looks at the keyboard once more after the click on "Exit".
const std::string Exit = "click 600 440\nmove 600 440\n";

// Menu item 5 for each empire in the given turn, answering with the player
// map p<L><turn>.map, last turn's file <L><turn - 1>.vis (none in turn 1) and
// this turn's file <L><turn>.vis.
std::string MenuTurns(const std::string& empires, int turn) {
  const std::string last = turn == 1 ? "" : std::to_string(turn - 1) + ".vis";
  const std::string next = std::to_string(turn) + ".vis";
  std::string script;
  // Every name is new, so that no question of writing over a file comes.
  for (char e : empires) {
    const std::string l(1, e);
    script += "type 5\nline welt.map\nline " + l + "\nline p" + l + std::to_string(turn) +
              ".map\nline " + (last.empty() ? "" : l + last) + "\nline " + l + next + "\n" + Save +
              Exit;
  }
  return script + "type 9\n";
}

std::set<std::string> FilesIn(const std::filesystem::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    names.insert(entry.path().filename().string());
  return names;
}

// The files a turn writes for the empires given.
std::set<std::string> TurnFiles(const std::string& empires, bool pictures) {
  std::set<std::string> names{"MANIFEST.sha256", "turn.json", "turn.txt", "political.json",
                              "index.html"};
  for (char e : empires)
    for (const char* extension :
         {".map", ".txt", ".vis", ".seen", ".changes.txt", ".json", ".html"})
      names.insert(std::string(1, e) + extension);
  if (pictures)
    for (char e : empires) names.insert(std::string(1, e) + ".png");
  return names;
}

TEST(TurnCommand, PlayerMapsAndVisibilityAreThoseOfTheMenuOverTwoTurns) {
  ScriptRun run;
  ASSERT_EQ(run.RunArguments({"demo", "welt.map", "--seed", "3"}), 0) << run.Stderr;
  std::filesystem::create_directory(run.Path("t0"));
  const std::string empires = "ABC";

  for (int turn = 1; turn <= 2; ++turn) {
    SCOPED_TRACE("turn " + std::to_string(turn));
    if (turn == 2) {
      // The empires move between the turns: A takes what B held.
      model::World w;
      std::string reason;
      ASSERT_TRUE(model::DecodeMap(run.ReadBytes("welt.map"), w, reason)) << reason;
      for (auto& block : w.Map)
        for (auto& h : block.Map)
          if (h.Besitzer == 'B') h.Besitzer = 'A';
      run.WriteFile("welt.map", model::EncodeMap(w));
    }
    const std::vector<uint8_t> full = run.ReadBytes("welt.map");
    const std::string out = "t" + std::to_string(turn);
    ASSERT_EQ(run.RunArguments({"turn", "welt.map", "--previous", "t" + std::to_string(turn - 1),
                                "--out", out, "--empires", "A,b,C,A", "--no-pictures"}),
              0)
        << run.Stderr;
    EXPECT_EQ(std::count(run.Stderr.begin(), run.Stderr.end(), '\n'), 3) << run.Stderr;
    EXPECT_EQ(FilesIn(run.Path(out)), TurnFiles("ABC", false));
    ASSERT_EQ(run.Run(MenuTurns(empires, turn)), 0) << run.Stderr;
    for (char e : empires) {
      const std::string l(1, e);
      EXPECT_EQ(fixture::FirstDifference(run.ReadBytes("p" + l + std::to_string(turn) + ".map"),
                                         run.ReadBytes(out + "/" + l + ".map")),
                "")
          << l;
      EXPECT_EQ(run.ReadBytes(l + std::to_string(turn) + ".vis"),
                run.ReadBytes(out + "/" + l + ".vis"))
          << l;
      EXPECT_FALSE(run.ReadBytes(out + "/" + l + ".vis").empty());
    }
    EXPECT_EQ(run.ReadBytes("welt.map"), full) << "the full map must stay";
  }
}

TEST(TurnCommand, EveryOwnerByDefaultAndMissingFilesMeanNothingExplored) {
  model::World w = fixture::BlankWorld(4, 2);
  model::Cell(w, 1, 1, 1).Besitzer = 'Q';
  model::Cell(w, 4, 2, 48).Besitzer = 'D';
  w.Orte[3] = {1, 'Z', "Nur ein Ort", 2, 1, 1};  // owns a place, but no small hex
  ScriptRun run;
  run.WriteFile("welt.map", model::EncodeMap(w));
  std::filesystem::create_directory(run.Path("leer"));
  ASSERT_EQ(
      run.RunArguments({"turn", "welt.map", "--previous", "leer", "--out", "neu", "--no-pictures"}),
      0)
      << run.Stderr;
  EXPECT_EQ(FilesIn(run.Path("neu")), TurnFiles("DQ", false));
  EXPECT_EQ(run.Stderr,
            "tarchart: turn: empire D: 19 of 384 small hexes explored\n"
            "tarchart: turn: empire Q: 19 of 384 small hexes explored\n");
  EXPECT_EQ(run.ReadFile("neu/Q.txt").substr(0, 26), "\nStatistik für Spieler Q\n");

  // An empire listed that owns nothing gets its files, and is told so.
  ASSERT_EQ(run.RunArguments(
                {"turn", "welt.map", "--out", "drei", "--empires", "D,Z,Y", "--no-pictures"}),
            0)
      << run.Stderr;
  EXPECT_EQ(FilesIn(run.Path("drei")), TurnFiles("DYZ", false));
  EXPECT_EQ(run.Stderr,
            "tarchart: turn: empire D: 19 of 384 small hexes explored\n"
            "tarchart: turn: empire Z: 0 of 384 small hexes explored\n"
            "tarchart: turn: empire Y owns nothing\n"
            "tarchart: turn: empire Y: 0 of 384 small hexes explored\n");

  // A world that nobody owns has no turn to play.
  run.WriteFile("leer.map", model::EncodeMap(fixture::BlankWorld(2, 1)));
  EXPECT_EQ(run.RunArguments({"turn", "leer.map", "--previous", "leer", "--out", "nichts"}), 0);
  EXPECT_EQ(run.Stderr, "tarchart: leer.map: no empire owns a small hex, nothing to do\n");
  EXPECT_FALSE(run.Exists("nichts"));
}

// The files of a turn on several threads are those of one thread, byte for
// byte, pictures included.
TEST(TurnCommand, ThreadsWriteTheFilesOfOneThread) {
  ScriptRun run;
  ASSERT_EQ(run.RunArguments({"demo", "welt.map", "--seed", "5", "--size", "8x5"}), 0)
      << run.Stderr;
  model::World w;
  std::string reason;
  ASSERT_TRUE(model::DecodeMap(run.ReadBytes("welt.map"), w, reason)) << reason;
  // Twelve empires, great hex by great hex; in the second turn each has
  // moved on by one column, so that the pictures show remembered land.
  auto shareOut = [&w](int shift) {
    for (int gx = 1; gx <= w.MapXSize; ++gx)
      for (int gy = 1; gy <= w.MapYSize; ++gy)
        for (int n = 1; n <= model::SmallHexes; ++n)
          model::Cell(w, gx, gy, n).Besitzer = static_cast<char>('A' + (gx * 3 + gy + shift) % 12);
  };
  shareOut(0);
  run.WriteFile("welt.map", model::EncodeMap(w));
  std::filesystem::create_directory(run.Path("leer"));
  for (const std::string& previous : {std::string("leer"), std::string("eins-leer")}) {
    SCOPED_TRACE(previous);
    if (previous != "leer") {
      shareOut(3);
      run.WriteFile("welt.map", model::EncodeMap(w));
    }
    const std::vector<std::string> turn{"turn",   "welt.map", "--previous", previous,
                                        "--zoom", "2",        "--remember", "--out"};
    auto args = turn;
    args.insert(args.end(), {"eins-" + previous, "--jobs", "1"});
    ASSERT_EQ(run.RunArguments(args), 0) << run.Stderr;
    const std::string lines = run.Stderr;
    const std::set<std::string> files = FilesIn(run.Path("eins-" + previous));
    // Eight per empire, the summary, political.json, the game master's
    // page, the manifest.
    ASSERT_EQ(files.size(), 12u * 8 + 5);
    for (const std::vector<std::string>& jobs :
         {std::vector<std::string>{"--jobs", "4"}, std::vector<std::string>{"--jobs=30"},
          std::vector<std::string>{}}) {
      const std::string out = "viele" + std::to_string(jobs.size()) + "-" + previous;
      args = turn;
      args.push_back(out);
      args.insert(args.end(), jobs.begin(), jobs.end());
      ASSERT_EQ(run.RunArguments(args), 0) << run.Stderr;
      EXPECT_EQ(run.Stderr, lines);
      EXPECT_EQ(FilesIn(run.Path(out)), files);
      for (const std::string& f : files)
        EXPECT_EQ(run.ReadBytes(out + "/" + f), run.ReadBytes("eins-" + previous + "/" + f))
            << out << "/" << f;
    }
  }
}

// A file that cannot be written is told as on one thread: the first in
// the order of the files, with its line and exit code, and nothing written.
TEST(TurnCommand, AFailedTurnIsToldAsOnOneThread) {
  model::World w = fixture::BlankWorld(4, 2, 0x22);
  const char owners[] = "ABCDE";
  for (int i = 0; i < 5; ++i) model::Cell(w, i % 4 + 1, i / 4 + 1, 1).Besitzer = owners[i];
  ScriptRun run;
  run.WriteFile("welt.map", model::EncodeMap(w));
  std::filesystem::create_directory(run.Path("leer"));
  std::string told;
  for (const char* jobs : {"1", "5"}) {
    SCOPED_TRACE(jobs);
    const std::string out = std::string("neu") + jobs;
    // Folders where B's picture and D's statistics would go.
    std::filesystem::create_directories(run.Path(out + "/B.png"));
    std::filesystem::create_directories(run.Path(out + "/D.txt"));
    EXPECT_EQ(
        run.RunArguments({"turn", "welt.map", "--previous", "leer", "--out", out, "--jobs", jobs}),
        2);
    EXPECT_NE(run.Stderr.find("tarchart: " + out + "/B.png: cannot be written: "),
              std::string::npos)
        << run.Stderr;
    EXPECT_EQ(FilesIn(run.Path(out)), (std::set<std::string>{"B.png", "D.txt"}));
    std::string rest = run.Stderr;
    rest.replace(rest.find(out), out.size(), "neu");
    if (told.empty()) told = rest;
    EXPECT_EQ(rest, told);
  }
}

}  // namespace
