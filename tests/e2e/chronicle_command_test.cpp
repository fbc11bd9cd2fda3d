// tarchart chronicle through the executable, over a game of eight turns
// with conquests: the figures it gives are those the test counts on the
// maps and visibility files of the turns, the events those the test finds
// between them, and the folders may come in any order.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "model/map_image.h"
#include "model/terrain_catalogue.h"
#include "report/json_reader.h"
#include "rules/player_map_file.h"
#include "support/chronicle_game.h"
#include "support/script_run.h"

namespace {

using scriptrun::ScriptRun;

// The number of turns written and played. The first test also spells out the folders t1 to t8 and
// the turns 1 to 8, so a change here needs one there.
constexpr int Turns = 8;

std::string Folder(int t) {
  return "t" + std::to_string(t);
}

// Each turn's maps written and played, every turn on the last one's
// folder, once for all the tests, which read the folders and write beside
// them.
class ChronicleCommand : public ::testing::Test {
 protected:
  // GoogleTest runs this once before the first test of the class. The turns must be played in
  // ascending order, because turn t reads the folder that turn t - 1 wrote.
  static void SetUpTestSuite() {
    shared_ = new ScriptRun;
    worlds_ = new std::vector<model::World>(chronicle_game::Worlds(Turns));
    for (int t = 1; t <= Turns; ++t) {
      const std::string map = "w" + std::to_string(t) + ".map";
      // Turns count from 1 and the vector from 0: turn 1 is worlds_[0].
      shared_->WriteFile(map, model::EncodeMap((*worlds_)[t - 1]));
      std::vector<std::string> line{"turn", map, "--out", Folder(t), "--no-pictures"};
      // Turn 1 has no folder before it, so it goes without --previous; turn 2 gets t1, and so on.
      if (t > 1) line.insert(line.end(), {"--previous", Folder(t - 1)});
      ASSERT_EQ(shared_->RunArguments(line), 0) << shared_->Stderr;
    }
  }
  static void TearDownTestSuite() {
    delete shared_;
    delete worlds_;
  }

  // The letters owning a small hex, as the turn takes its empires.
  static std::string Owners(const model::World& w) {
    // The set drops repeats and sorts the letters, so ExpectedCsv writes its rows in alphabetical
    // order within a turn. Blank owners fail IsEmpire and get no row.
    std::set<char> owners;
    for (const auto& block : w.Map)
      for (const auto& h : block.Map)
        if (model::IsEmpire(h.Besitzer)) owners.insert(h.Besitzer);
    return {owners.begin(), owners.end()};
  }

  // "turn,empire,small_hexes,explored,places" counted here: small hexes of
  // the catalogue's land terrains and places of each owner on the map,
  // small hexes set in the empire's visibility file.
  std::string ExpectedCsv(const std::vector<int>& turns) const {
    std::set<uint8_t> land;
    // GetTType turns a catalogue number into the terrain code a small hex stores, so the set can
    // be asked with h.Terrain directly.
    for (uint8_t n = 3; n <= 22; ++n) land.insert(model::GetTType(n));
    std::string csv = "turn,empire,small_hexes,explored,places\n";
    for (int t : turns) {
      const model::World& w = (*worlds_)[t - 1];
      for (char k : Owners(w)) {
        int hexes = 0, places = 0;
        // The comparison is true or false and adds 1 or 0. Land terrain is part of the test, so a
        // sea hex with an owner is not counted.
        for (const auto& block : w.Map)
          for (const auto& h : block.Map) hexes += h.Besitzer == k && land.contains(h.Terrain);
        // Place records are numbered from 1 up to and including Places. A record of kind 0 is free
        // and does not count, whatever owner byte it holds.
        for (int i = 1; i <= model::Places; ++i)
          places += w.Orte[i].OrtType != 0 && w.Orte[i].Besitzer == k;
        rules::ASichtbarFeld bits;
        // The file is read with the size of that turn's world. A failed read is reported, and the
        // loop goes on to the other empires.
        EXPECT_EQ(rules::ReadVisibilityFile(run_.Path(Folder(t) + "/" + k + ".vis").string(),
                                            w.MapXSize, w.MapYSize, bits),
                  rules::VisibilityRead::Loaded);
        int explored = 0;
        // One bit stands for one small hex, so the set bits are added up over all bytes: a byte
        // 0x05 adds 2.
        for (uint8_t b : bits) explored += std::popcount(b);
        csv += std::to_string(t) + "," + k + "," + std::to_string(hexes) + "," +
               std::to_string(explored) + "," + std::to_string(places) + "\n";
      }
    }
    return csv;
  }

  // Per turn the places whose owner changed since the turn before:
  // (name, at, from, to).
  using Taken = std::set<std::tuple<std::string, std::string, std::string, std::string>>;
  // Records are matched by their number, not by name. The older turn is a parameter because a
  // chronicle with a gap compares turns that do not follow each other: with 6 and 4, a place that
  // changed hands in both turns gives one entry, from its owner in turn 4 to that in turn 6.
  Taken ExpectedTaken(int t, int before) const {
    Taken taken;
    const model::World &now = (*worlds_)[t - 1], &then = (*worlds_)[before - 1];
    for (int i = 1; i <= model::Places; ++i) {
      const model::Ort &a = then.Orte[i], &b = now.Orte[i];
      if (b.OrtType == 0 || a.Besitzer == b.Besitzer) continue;
      // The position is written as in the JSON, such as 3/1:40, so that the tuples can be compared
      // as text.
      taken.insert({b.Name,
                    std::to_string(b.GrossHexX) + "/" + std::to_string(b.GrossHexY) + ":" +
                        std::to_string(b.KleinHex),
                    std::string(1, a.Besitzer), std::string(1, b.Besitzer)});
    }
    return taken;
  }

  static inline ScriptRun* shared_ = nullptr;
  static inline std::vector<model::World>* worlds_ = nullptr;
  // GoogleTest makes a new fixture object for each test, after SetUpTestSuite has run, so shared_
  // is set by the time this reference is bound.
  ScriptRun& run_ = *shared_;
};

// If the text cannot be parsed, the reason is reported and an empty value comes back, so the empty
// optional is not dereferenced.
report::JsonValue ReadJson(const ScriptRun& run, const std::string& name) {
  std::string why;
  auto v = report::ParseJson(run.ReadFile(name), why);
  EXPECT_TRUE(v) << why;
  return v ? *v : report::JsonValue{};
}

// The result refers into json, which must outlive it. When the turn is not found, the test fails
// and gets the static empty value, which is still valid after the return.
const report::JsonValue& EventsOf(const report::JsonValue& json, int turn) {
  static const report::JsonValue none;
  if (const report::JsonValue* all = json.Find("events"))
    for (const report::JsonValue& t : all->Items())
      if (t.Find("turn") && t.Find("turn")->Integer() == turn && t.Find("events"))
        return *t.Find("events");
  ADD_FAILURE() << "no events of turn " << turn;
  return none;
}

TEST_F(ChronicleCommand, GivesTheFiguresAndEventsOfEveryTurnInAnyOrder) {
  // The folders are given out of order on purpose, yet the rows of the CSV are expected by
  // ascending turn.
  ASSERT_EQ(run_.RunArguments({"chronicle", "t3", "t8", "t1", "t2", "t7", "t5", "t4", "t6", "-o",
                               "chronik.html", "--csv", "chronik.csv", "--json", "chronik.json"}),
            0)
      << run_.Stderr;
  EXPECT_EQ(run_.Stderr, "");
  EXPECT_EQ(run_.ReadFile("chronik.csv"), ExpectedCsv({1, 2, 3, 4, 5, 6, 7, 8}));
  const report::JsonValue json = ReadJson(run_, "chronik.json");
  for (int t = 2; t <= Turns; ++t) {
    SCOPED_TRACE("turn " + std::to_string(t));
    Taken taken;
    std::set<std::string> appeared, vanished;
    for (const report::JsonValue& e : EventsOf(json, t).Items()) {
      const std::string what = e.Find("event")->Text(), k = e.Find("empire")->Text();
      // The event's empire is the one that took the place, so it goes last in the tuple, where
      // ExpectedTaken has the new owner.
      if (what == "place_taken")
        taken.insert({e.Find("place")->Text(), e.Find("at")->Text(), e.Find("from")->Text(), k});
      if (what == "appeared") appeared.insert(k);
      if (what == "vanished") vanished.insert(k);
    }
    EXPECT_EQ(taken, ExpectedTaken(t, t - 1));
    // E must appear in turn 3 and D vanish in turn 6. For every other turn the expected set is
    // empty, so an event too many fails as well.
    EXPECT_EQ(appeared, t == 3 ? std::set<std::string>{"E"} : std::set<std::string>{});
    EXPECT_EQ(vanished, t == 6 ? std::set<std::string>{"D"} : std::set<std::string>{});
  }
  // The game takes places from turn to turn: the events are not empty.
  EXPECT_FALSE(ExpectedTaken(6, 5).empty());
}

TEST_F(ChronicleCommand, TheBiggestGainsAndLossesComeFirst) {
  ASSERT_EQ(run_.RunArguments({"chronicle", "t5", "t6", "-o", "c.html", "--json", "c.json"}), 0)
      << run_.Stderr;
  // Turn 6: A takes all of D's land, 227 small hexes of it counted, and
  // nobody else changes.
  std::vector<std::pair<std::string, int64_t>> changes;
  const report::JsonValue json = ReadJson(run_, "c.json");
  for (const report::JsonValue& e : EventsOf(json, 6).Items()) {
    const std::string what = e.Find("event")->Text();
    // The vector keeps the order of the JSON, so the test checks the order too: at 227 small hexes
    // each, the gain of A comes before the loss of D.
    if (what == "gain" || what == "loss")
      changes.emplace_back(what + " " + e.Find("empire")->Text(),
                           *e.Find("small_hexes")->Integer());
  }
  EXPECT_EQ(changes,
            (std::vector<std::pair<std::string, int64_t>>{{"gain A", 227}, {"loss D", 227}}));
}

TEST_F(ChronicleCommand, AMissingTurnIsToldAndSkipped) {
  ASSERT_EQ(run_.RunArguments({"chronicle", "t6", "t4", "t3", "-o", "c.html", "--csv", "c.csv",
                               "--json", "c.json"}),
            0);
  // A gap is told on standard error but is no failure: the exit code is 0 and the files are
  // written.
  EXPECT_EQ(run_.Stderr, "tarchart: chronicle: turn 5 is missing: no folder given\n");
  EXPECT_EQ(run_.ReadFile("c.csv"), ExpectedCsv({3, 4, 6}));
  const report::JsonValue json = ReadJson(run_, "c.json");
  // An assertion that ends the test, because the next line takes the first element.
  ASSERT_EQ(json.Find("missing")->Items().size(), 1u);
  EXPECT_EQ(json.Find("missing")->Items()[0].Integer(), 5);
  // Turn 6 is told against turn 4, the turn before it that the chronicle has.
  Taken taken;
  for (const report::JsonValue& e : EventsOf(json, 6).Items())
    if (e.Find("event")->Text() == "place_taken")
      taken.insert({e.Find("place")->Text(), e.Find("at")->Text(), e.Find("from")->Text(),
                    e.Find("empire")->Text()});
  EXPECT_EQ(taken, ExpectedTaken(6, 4));
  EXPECT_NE(run_.ReadFile("c.html").find("Verglichen mit Zug 4."), std::string::npos);
}

TEST_F(ChronicleCommand, AnOlderFolderGivesItsFiguresWithoutAMap) {
  // Works on a copy, since the other tests read t1 and run in the same folder.
  std::filesystem::copy(run_.Path("t1"), run_.Path("alt1"));
  std::filesystem::remove(run_.Path("alt1/political.json"));
  ASSERT_EQ(run_.RunArguments({"chronicle", "alt1", "t2", "-o", "c.html", "--csv", "c.csv"}), 0);
  EXPECT_EQ(run_.Stderr,
            "tarchart: alt1: keeps no political.json (an older turn): its figures only, no map\n");
  EXPECT_EQ(run_.ReadFile("c.csv"), ExpectedCsv({1, 2}));
  const std::string page = run_.ReadFile("c.html");
  EXPECT_NE(page.find("Keine Karte: dieser Ordner hat keine political.json."), std::string::npos);
  // Only turn 2 has a picture.
  std::size_t pictures = 0;
  // Counts the places where the text occurs; searching on from at + 1 keeps the same hit from
  // being found twice.
  for (std::size_t at = page.find("class=\"karte\""); at != std::string::npos;
       at = page.find("class=\"karte\"", at + 1))
    ++pictures;
  EXPECT_EQ(pictures, 1u);
}

TEST_F(ChronicleCommand, RefusesWhatIsNotATurnOfTheGame) {
  std::filesystem::create_directory(run_.Path("leer"));
  std::filesystem::create_directory(run_.Path("kaputt"));
  // The text breaks off after the comma, its 11th byte, which is the position the message must
  // give.
  run_.WriteFile("kaputt/turn.json", std::string("{\"turn\": 3,"));
  std::filesystem::create_directory(run_.Path("fremd"));
  // This one is valid JSON, but its empires is a number, so it must be refused for its content and
  // not for its syntax.
  run_.WriteFile("fremd/turn.json", std::string("{\"turn\": 3, \"empires\": 7}"));
  std::filesystem::copy(run_.Path("t2"), run_.Path("t2b"));
  run_.WriteFile("datei", std::string("x"));
  struct Case {
    std::vector<std::string> Folders;
    std::string Stderr;
  };
  // With two bad folders, each gets its own line in the order given. Of two folders for the same
  // turn, the later one is refused and the message names the earlier.
  const Case cases[] = {
      {{"t1", "leer"}, "tarchart: leer: holds no turn.json: not a turn folder\n"},
      {{"kaputt", "t1"},
       "tarchart: kaputt: turn.json is not JSON: the text ends early at byte 11\n"},
      {{"fremd"}, "tarchart: fremd: turn.json is not a turn's summary\n"},
      {{"datei"}, "tarchart: datei: is not a folder\n"},
      {{"fehlt", "leer"},
       "tarchart: fehlt: is not a folder\n"
       "tarchart: leer: holds no turn.json: not a turn folder\n"},
      {{"t2", "t1", "t2b"}, "tarchart: t2b: holds turn 2 too, as t2\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> line{"chronicle"};
    line.insert(line.end(), c.Folders.begin(), c.Folders.end());
    line.insert(line.end(), {"-o", "refused.html"});
    EXPECT_EQ(run_.RunArguments(line), 2) << c.Folders[0];
    EXPECT_EQ(run_.Stderr, c.Stderr);
    // A refusal must leave no page behind. No other test writes this name, so a file found here
    // would come from one of these runs.
    EXPECT_FALSE(run_.Exists("refused.html"));
  }
}

}  // namespace
