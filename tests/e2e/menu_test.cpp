/*
 * Drives the main menu by scripted keys and compares text dumps of the screen, row by row, with
 * the rows from MenuRows. Keys without a menu item, commands given up and a redraw must end in
 * that same screen, apart from a notice in the fifteenth row. Each test has its own ScriptRun,
 * quits with 9 and requires exit code 0.
 */
#include <gtest/gtest.h>

#include "e2e/menu_screen.h"
#include "support/script_run.h"

namespace {

TEST(MainMenu, ShowsItsRowsAndQuitsWithExitCode0) {
  scriptrun::ScriptRun run;
  ASSERT_EQ(run.Run("textdump menu.txt\n"
                    "type 9\n"),
            0)
      << run.Stderr;
  EXPECT_EQ(e2e::DumpRows(run.ReadFile("menu.txt")), e2e::MenuRows());
  EXPECT_EQ(run.Stderr, "");
}

TEST(MainMenu, OtherKeysChangeNothingAnd7ShowsTheMenuAgain) {
  scriptrun::ScriptRun run;
  // Nothing is compared between these keys, so the one dump after the last of them catches
  // whatever any of them left on the screen.
  ASSERT_EQ(run.Run("type 8\n"
                    "type 0\n"
                    "type a\n"
                    "type X\n"
                    "key Enter\n"
                    "key Esc\n"
                    "key Up\n"
                    "key F1\n"
                    "key #0\n"
                    "key #49\n"
                    "textdump ignored.txt\n"
                    "type 7\n"
                    "textdump seven.txt\n"
                    "type 9\n"),
            0)
      << run.Stderr;
  EXPECT_EQ(e2e::DumpRows(run.ReadFile("ignored.txt")), e2e::MenuRows());
  EXPECT_EQ(e2e::DumpRows(run.ReadFile("seven.txt")), e2e::MenuRows());
}

TEST(MainMenu, CommandsThatGiveUpBringBackTheWholeMenu) {
  scriptrun::ScriptRun run;
  ASSERT_EQ(run.Run("type 6\n"
                    "expect 20   Name der Karte :\n"
                    "line\n"
                    "textdump after-empty-name.txt\n"
                    "type 6\n"
                    "line nirgends.map\n"
                    "textdump after-missing-map.txt\n"
                    "type 1\n"
                    "line 3\n"
                    "textdump after-odd-width.txt\n"
                    "type 9\n"),
            0)
      << run.Stderr;
  // Refused answers say why under the menu; an empty answer gives up quietly.
  const std::pair<const char*, const char*> dumps[] = {
      {"after-empty-name.txt", ""},
      {"after-missing-map.txt", "  nirgends.map: Datei nicht gefunden"},
      {"after-odd-width.txt", "  X-Größe 3: ungerade"},
  };
  for (const auto& [dump, notice] : dumps) {
    // Fresh rows for each dump, so that the notice of the case before does not linger in the
    // expectation; index 14 is screen row 15 and exists because MenuRows pads to 25.
    std::vector<std::string> rows = e2e::MenuRows();
    rows[14] = notice;
    EXPECT_EQ(e2e::DumpRows(run.ReadFile(dump)), rows) << dump;
  }
  EXPECT_EQ(run.Stderr, "");
}

TEST(MainMenu, QuittingAfterAMapWasMadeEndsWithExitCode0) {
  scriptrun::ScriptRun run;
  ASSERT_EQ(run.Run("type 1\n"
                    "line 2\n"
                    "line 1\n"
                    "line j\n"
                    "line klein.map\n"
                    "type 9\n"),
            0)
      << run.Stderr;
  // The full size of a 2 x 1 map: a file cut short would exist too, but not pass.
  EXPECT_EQ(run.ReadBytes("klein.map").size(), 46692u);
}

}  // namespace
