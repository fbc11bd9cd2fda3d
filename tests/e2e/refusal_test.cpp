// Nothing is refused in silence: a map that cannot be read, an answer of
// menu 5 that cannot be taken, a name that no save may write over.  Each
// says which file and why in one German line, and nothing is written.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "e2e/menu_screen.h"
#include "model/map_image.h"
#include "platform/cp437.h"
#include "support/map_fixture.h"
#include "support/script_run.h"
#include "support/unprivileged.h"

namespace {

namespace fs = std::filesystem;
using scriptrun::ScriptRun;

std::vector<uint8_t> MapBytes() {
  return model::EncodeMap(fixture::BlankWorld(2, 1));
}

// The menu as it comes back with the notice under it.
std::vector<std::string> MenuWith(const std::string& notice) {
  std::vector<std::string> rows = e2e::MenuRows();
  rows[14] = notice;
  return rows;
}

using Prepare = std::function<void(ScriptRun&)>;

Prepare File(std::vector<uint8_t> bytes) {
  return [bytes](ScriptRun& run) { run.WriteFile("w.map", bytes); };
}

TEST(Refusal, AMapThatCannotBeReadBringsTheMenuBackWithTheReason) {
  std::vector<uint8_t> huge = MapBytes();
  huge[0] = 124;
  huge[1] = 226;
  std::vector<uint8_t> half = MapBytes();
  half.resize(half.size() / 2);
  std::vector<uint8_t> place = MapBytes();
  place[5] = 0xE9;  // the first small hex names place 1001
  place[6] = 0x03;
  struct Case {
    const char* What;
    Prepare Make;
    std::string Command, Name, Notice;
  };
  const Case cases[] = {
      {"missing", [](ScriptRun&) {}, "2", "w.map", "  w.map: Datei nicht gefunden"},
      {"missing, terrain editor", [](ScriptRun&) {}, "3", "w.map", "  w.map: Datei nicht gefunden"},
      {"missing, territory editor", [](ScriptRun&) {}, "4", "w.map",
       "  w.map: Datei nicht gefunden"},
      {"missing, player maps", [](ScriptRun&) {}, "5", "w.map", "  w.map: Datei nicht gefunden"},
      {"missing, statistics", [](ScriptRun&) {}, "6", "w.map", "  w.map: Datei nicht gefunden"},
      {"in a missing folder", [](ScriptRun&) {}, "2", "fehlt/w.map",
       "  fehlt/w.map: Datei nicht gefunden"},
      {"a folder", [](ScriptRun& r) { fs::create_directory(r.Path("w.map")); }, "2", "w.map",
       "  w.map: keine Datei"},
      {"a pipe", [](ScriptRun& r) { ::mkfifo(r.Path("w.map").c_str(), 0600); }, "2", "w.map",
       "  w.map: keine Datei"},
      {"a device", [](ScriptRun& r) { fs::create_symlink("/dev/zero", r.Path("w.map")); }, "2",
       "w.map", "  w.map: keine Datei"},
      {"empty", File({}), "2", "w.map", "  w.map: zu kurz"},
      {"impossible size", File(huge), "2", "w.map",
       "  w.map: keine gültige Karte (Größe 124 x 226)"},
      {"cut short", File(half), "3", "w.map", "  w.map: zu kurz (23346 von 46692 Bytes)"},
      {"a place beyond the table", File(place), "4", "w.map", "  w.map: keine gültige Karte"},
      {"a long name", [](ScriptRun&) {}, "2", std::string(70, 'n') + ".map",
       "  ..." + std::string(48, 'n') + ".map: Datei nicht gefunden"},  // 79 columns
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    ScriptRun run;
    c.Make(run);
    ASSERT_EQ(run.Run("type " + c.Command + "\nline " + c.Name + "\ntextdump menu.txt\ntype 9\n"),
              0)
        << run.Stderr;
    EXPECT_EQ(e2e::DumpRows(run.ReadFile("menu.txt")), MenuWith(c.Notice));
  }
}

TEST(Refusal, AMapTheUserMayNotReadIsNamed) {
  ScriptRun run;
  run.WriteFile("w.map", MapBytes());
  testing_support::RunUnprivileged(run.Dir().parent_path(), [&] {
    fs::permissions(run.Path("w.map"), fs::perms::none);
    EXPECT_EQ(run.Run("type 2\nline w.map\nexpect 15   w.map: nicht lesbar\ntype 9\n"), 0)
        << run.Stderr;
  });
}

// Menu 5 gives up on an answer it cannot take, and says why under the menu.
TEST(Refusal, PlayerMapAnswersThatEndTheModeSayWhy) {
  std::vector<uint8_t> other{4, 2};
  other.resize(2 + 4 * 2 * 6);
  struct Case {
    const char* What;
    std::string Answers;
    std::string Notice;
  };
  const Case cases[] = {
      {"a digit for the empire", "line 5\n", "  Kennung 5: kein Buchstabe A-Z"},
      {"an umlaut for the empire", "line ö\n", "  Kennung ö: kein Buchstabe A-Z"},
      {"no empire", "line\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    ScriptRun run;
    run.WriteFile("w.map", MapBytes());
    ASSERT_EQ(run.Run("type 5\nline w.map\n" + c.Answers + "textdump menu.txt\ntype 9\n"), 0)
        << run.Stderr;
    EXPECT_EQ(e2e::DumpRows(run.ReadFile("menu.txt")), MenuWith(c.Notice));
    EXPECT_FALSE(run.Exists("s.map"));
  }
}

// A last turn's file that cannot be taken is refused with its reason and
// asked for again; the empire and the player map's name stand, and the
// next answer goes on from there.
TEST(Refusal, AWrongLastTurnsFileIsAskedForAgainKeepingTheAnswersBefore) {
  std::vector<uint8_t> other{4, 2};
  other.resize(2 + 4 * 2 * 6);
  std::vector<uint8_t> good{2, 1};
  good.resize(2 + 2 * 1 * 6, 0xFF);  // everything explored
  const std::string question = "Dateiname der Daten des letzten Zuges (<ENTER> : keiner) : ";
  struct Case {
    const char* What;
    std::string Name, Notice;
  };
  const Case cases[] = {
      {"a file that is not there", "fehlt", "  fehlt: Datei nicht gefunden"},
      {"a folder", "ordner", "  ordner: keine Datei"},
      {"a file for another map", "anders", "  anders: für eine Karte der Größe 4 x 2"_cp.str()},
      {"a file cut short", "kurz", "  kurz: zu kurz (9 von 14 Bytes)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    ScriptRun run;
    run.WriteFile("w.map", MapBytes());
    fs::create_directory(run.Path("ordner"));
    run.WriteFile("anders", other);
    run.WriteFile("kurz", std::vector<uint8_t>{2, 1, 0, 0, 0, 0, 0, 0, 0});
    run.WriteFile("gut", good);
    ASSERT_EQ(run.Run("type 5\nline w.map\nline k\nline s.map\nline " + c.Name +
                      "\ntextdump asked.txt\nline gut\nline neu\nclick 610 400\nclick 610 "
                      "440\nmove 0 0\ntype 9\n"),
              0)
        << run.Stderr;
    std::vector<std::string> rows = e2e::DumpRows(run.ReadFile("asked.txt"));
    // The screen has scrolled: the question stands on the last row again.
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(rows[21], "Name der Spielerkarte : s.map");
    EXPECT_EQ(rows[22], question + c.Name);
    EXPECT_EQ(rows[23], cp437::ToUtf8(c.Notice));
    EXPECT_EQ(rows[24], question.substr(0, question.size() - 1));
    // The second answer was taken: everything explored, and saved under s.map.
    ASSERT_TRUE(run.Exists("s.map"));
    EXPECT_EQ(run.ReadBytes("neu"), good);
  }
}

// Menu 5 with name given first as the player map's, then as this turn's
// file: each time refused with why on the next row and asked for again.
std::string NameAskedForAgain(const std::string& name, const std::string& why) {
  const std::string player = "Name der Spielerkarte :";
  const std::string turn = "Dateiname für Daten des jetztigen Zuges (<ENTER> : keiner) :";
  return "type 5\nline w.map\nline k\nline " + name + "\nexpect 23 " + why + "\nexpect 24 " +
         player + "\nline s.map\nline\nline " + name + "\nexpect 24 " + why + "\nexpect 25 " +
         turn + "\nline\nclick 600 440\nmove 600 440\ntype 9\n";
}

// A name under which nothing may be written is refused as it is typed, with
// its reason on the next row, and the question comes again.
TEST(Refusal, PlayerMapNamesThatCannotBeWrittenAreAskedForAgain) {
  const std::pair<std::string, std::string> names[] = {
      {"ordner", "  ordner: ein Ordner"},
      {"rohr", "  rohr: keine Datei"},
      {"null", "  null: keine Datei"},
  };
  for (const auto& [name, why] : names) {
    SCOPED_TRACE(name);
    ScriptRun run;
    run.WriteFile("w.map", MapBytes());
    fs::create_directory(run.Path("ordner"));
    ASSERT_EQ(::mkfifo(run.Path("rohr").c_str(), 0600), 0);
    fs::create_symlink("/dev/null", run.Path("null"));
    ASSERT_EQ(run.Run(NameAskedForAgain(name, why)), 0) << run.Stderr;
    EXPECT_TRUE(fs::is_directory(run.Path("ordner")));
    EXPECT_TRUE(fs::is_fifo(run.Path("rohr")));
    EXPECT_TRUE(fs::is_symlink(run.Path("null")));
  }
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

// A file the user may not write (root may write any) is refused as
// write-protected, spelled out whole.
TEST(Refusal, AWriteProtectedPlayerMapNameIsAskedForAgain) {
  ScriptRun run;
  run.WriteFile("w.map", MapBytes());
  run.WriteFile("fest", std::string("bleibt"));
  testing_support::RunUnprivileged(run.Dir().parent_path(), [&] {
    fs::permissions(run.Path("fest"), fs::perms::owner_read);
    EXPECT_EQ(run.Run(NameAskedForAgain("fest", "  fest: schreibgeschützt")), 0) << run.Stderr;
    EXPECT_EQ(run.ReadFile("fest"), "bleibt");
  });
}

// Menu 1 asks whether to overwrite only a plain file; anything else at the
// name fails the save at once with its message, and stays as it was.
TEST(Refusal, ANewMapIsNotSavedOverWhatIsNoPlainFile) {
  for (const char* name : {"ordner", "rohr", "null"}) {
    SCOPED_TRACE(name);
    ScriptRun run;
    fs::create_directory(run.Path("ordner"));
    ASSERT_EQ(::mkfifo(run.Path("rohr").c_str(), 0600), 0);
    fs::create_symlink("/dev/null", run.Path("null"));
    ASSERT_EQ(run.Run(std::string("type 1\nline 2\nline 1\nline j\nline ") + name +
                      "\nexpect 21   Karte nicht gespeichert!\nkey Enter\n"
                      "expect 2     * * *   TARVOLAN   Map Editor   * * *\ntype 9\n"),
              0)
        << run.Stderr;
    EXPECT_NE(run.Stderr.find(std::string(name) + " not saved"), std::string::npos) << run.Stderr;
    EXPECT_TRUE(fs::is_empty(run.Path("ordner")));
    EXPECT_TRUE(fs::is_fifo(run.Path("rohr")));
    EXPECT_TRUE(fs::is_symlink(run.Path("null")));
  }
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

}  // namespace
