/*
 * Creates maps through menu item 1 and checks the screen, the files and Stderr afterwards. The
 * answers come in a fixed order: width, height, a j/n question, then a file name, and a further
 * j/n question if that file exists. Saved maps are compared with an encoded BlankWorld or by size,
 * and the paths that give up must end in the menu.
 */
#include <gtest/gtest.h>

#include "e2e/menu_screen.h"
#include "model/map_image.h"
#include "modes/modes.h"
#include "support/map_fixture.h"
#include "support/script_run.h"

namespace {

// Each refused answer ends the command at once: the menu is back with the
// reason under it, nothing was written.  An empty answer, or a declined
// question, gives up without a word.
TEST(NewMap, RefusedSizesGiveTheMenuBackSayWhyAndWriteNothing) {
  struct Case {
    std::vector<std::string> Answers;
    std::string Notice;
  };
  // The limits are tested before evenness: $2B is 43, odd as well as too large, and is called too
  // large, while $1F is 31 and fails only as odd. 298 is 42 + 256, so it would pass for 42 if cut
  // to one byte. A trailing blank makes an answer no number.
  const Case cases[] = {
      {{"0"}, "  X-Größe 0: zu klein (mindestens 2)"},
      {{"-2"}, "  X-Größe -2: zu klein (mindestens 2)"},
      {{"44"}, "  X-Größe 44: zu groß (höchstens 42)"},
      {{"7"}, "  X-Größe 7: ungerade"},
      {{"298"}, "  X-Größe 298: zu groß (höchstens 42)"},
      {{"12 "}, "  X-Größe 12 : keine Zahl"},
      {{"$2B"}, "  X-Größe $2B: zu groß (höchstens 42)"},
      {{"$1F"}, "  X-Größe $1F: ungerade"},
      {{"zwölf"}, "  X-Größe zwölf: keine Zahl"},
      {{""}, ""},
      {{"12", "0"}, "  Y-Größe 0: zu klein (mindestens 1)"},
      {{"12", "28"}, "  Y-Größe 28: zu groß (höchstens 27)"},
      {{"12", "9 "}, "  Y-Größe 9 : keine Zahl"},
      {{"12", ""}, ""},
      {{"12", "9", "n"}, ""},
      {{"12", "9", ""}, ""},
  };
  // All cases share one program run, so each refusal must also leave a menu that takes the next 1.
  std::string script;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    script += "type 1\n";
    for (const std::string& a : cases[i].Answers)
      script += a.empty() ? "line\n" : "line " + a + "\n";
    script += "textdump refused" + std::to_string(i) + ".txt\n";
  }
  // The next key, even one the menu passes over, clears the line.
  script += "type 1\nline 7\ntype 8\ntextdump cleared.txt\ntype 9\n";
  scriptrun::ScriptRun run;
  ASSERT_EQ(run.Run(script), 0) << run.Stderr;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    std::vector<std::string> rows = e2e::MenuRows();
    rows[14] = cases[i].Notice;
    EXPECT_EQ(e2e::DumpRows(run.ReadFile("refused" + std::to_string(i) + ".txt")), rows)
        << "answer " << cases[i].Answers.back();
  }
  EXPECT_EQ(e2e::DumpRows(run.ReadFile("cleared.txt")), e2e::MenuRows());
  // The dumps end in .txt, so a file with another ending would be one the commands wrote.
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(run.Dir()))
    files += entry.path().extension() != ".txt";
  EXPECT_EQ(files, 0u);
}

TEST(NewMap, AcceptedSizeMakesAnEmptyWorldAndSavesIt) {
  scriptrun::ScriptRun run;
  // Leading blanks and hexadecimal are accepted: $A is 10, and the j/n question shows the parsed
  // 16 x 10 while the rows above it keep the answers as typed.
  ASSERT_EQ(run.Run("type 1\n"
                    "line   16\n"
                    "line $A\n"
                    "line J\n"
                    "textdump questions.txt\n"
                    "line neu.map\n"
                    "type 9\n"),
            0)
      << run.Stderr;
  auto rows = e2e::DumpRows(run.ReadFile("questions.txt"));
  // Stops here if rows are missing, before the indexes below run past the end.
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(rows[13], "  X-Größe der Karte (gerade) :   16");
  EXPECT_EQ(rows[14], "  Y-Größe der Karte          : $A");
  EXPECT_EQ(rows[15], "");
  EXPECT_EQ(rows[16], "  Karte erzeugen (16 x 10) (j/n) : J");
  EXPECT_EQ(rows[19], "  Name der Karte :");
  EXPECT_EQ(fixture::FirstDifference(model::EncodeMap(fixture::BlankWorld(16, 10)),
                                     run.ReadBytes("neu.map")),
            "");
}

TEST(NewMap, LargestWorld) {
  scriptrun::ScriptRun run;
  ASSERT_EQ(run.Run("type 1\nline 42\nline 27\nline j\nline gross.map\ntype 9\n"), 0) << run.Stderr;
  EXPECT_EQ(fixture::FirstDifference(model::EncodeMap(fixture::BlankWorld(42, 27)),
                                     run.ReadBytes("gross.map")),
            "");
}

TEST(NewMap, AnExistingFileIsOverwrittenOnlyWhenConfirmed) {
  scriptrun::ScriptRun run;
  run.WriteFile("alt.map", std::string("alt"));
  // After n the name is asked for again; rows 20 and 21 still hold the declined name and answer,
  // and giving alt.map a second time raises the same question, now answered j.
  ASSERT_EQ(run.Run("type 1\n"
                    "line 2\n"
                    "line 1\n"
                    "line j\n"
                    "line alt.map\n"
                    "expect 21   Wirklich überschreiben (j/n) :\n"
                    "line n\n"
                    "expect 20   Name der Karte : alt.map\n"
                    "textdump declined.txt\n"
                    "line alt.map\n"
                    "line j\n"
                    "type 9\n"),
            0)
      << run.Stderr;
  auto rows = e2e::DumpRows(run.ReadFile("declined.txt"));
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(rows[20], "  Wirklich überschreiben (j/n) : n");
  // Three bytes before, the full 2 x 1 map now.
  EXPECT_EQ(run.ReadBytes("alt.map").size(), 46692u);
}

TEST(NewMap, DeclinedOverwriteAndAnEmptyNameLeaveTheFile) {
  scriptrun::ScriptRun run;
  run.WriteFile("alt.map", std::string("alt"));
  // The answer nein declines just as n does, and the empty name that follows gives up the new
  // world without a notice.
  ASSERT_EQ(run.Run("type 1\nline 2\nline 1\nline j\nline alt.map\nline nein\nline\n"
                    "textdump menu.txt\ntype 9\n"),
            0)
      << run.Stderr;
  EXPECT_EQ(run.ReadFile("alt.map"), "alt");
  EXPECT_EQ(e2e::DumpRows(run.ReadFile("menu.txt")), e2e::MenuRows());
}

TEST(NewMap, SaveIntoAMissingDirectoryIsToldAndTheProgramGoesOn) {
  scriptrun::ScriptRun run;
  ASSERT_EQ(run.Run("type 1\n"
                    "line 4\n"
                    "line 3\n"
                    "line j\n"
                    "line fehlt/neu.map\n"
                    "expect 21   Karte nicht gespeichert!\n"
                    "type x\n"
                    "textdump menu.txt\n"
                    "type 9\n"),
            0)
      << run.Stderr;
  EXPECT_EQ(e2e::DumpRows(run.ReadFile("menu.txt")), e2e::MenuRows());
  // The missing directory is not created to make the save succeed.
  EXPECT_FALSE(run.Exists("fehlt"));
  EXPECT_NE(run.Stderr.find("fehlt/neu.map not saved: No such file or directory"),
            std::string::npos)
      << run.Stderr;
}

}  // namespace
