// Leaving an editing mode by "X" or "Exit" with changes not saved asks on
// the coordinate line first, as closing the window does: "j" leaves without
// saving, anything else stays with the screen as it was.  Without such
// changes the mode is left at once.

#include <gtest/gtest.h>

#include <string>

#include "graph/graph.h"
#include "model/map_image.h"
#include "support/coordinate_line.h"
#include "support/enter_mode.h"
#include "support/map_fixture.h"
#include "support/screenshot.h"
#include "support/script_run.h"

namespace {

constexpr uint8_t Tiefland = 0x22;

struct Mode {
  const char* Name;
  std::string Enter;   // from the menu into the mode
  const char* Change;  // a change that is not saved
};

using testing_support::EnterMode;
const Mode Modes[] = {
    {"terrain editor", EnterMode(testing_support::Mode::TerrainEditor), "click 100 100\n"},
    {"territory editor", EnterMode(testing_support::Mode::TerritoryEditor), "click 100 100\n"},
    {"player maps", EnterMode(testing_support::Mode::PlayerMaps, "welt.map", "zug.vis"),
     "click 100 100\n"},
};

// The ways out; a move after a click, so that the answer that follows
// reaches the question and not the pass of the loop that took the click.
constexpr const char* Ways[] = {"type X\n", "type x\n", "click 610 440\nmove 600 200\n"};

TEST(ExitQuestion, UnsavedChangesAreAskedForAndOnlyJLeaves) {
  const model::World w = fixture::BlankWorld(4, 3, Tiefland);
  const screens::Image question = e2e::CoordinateLine(
      graph::SmallFont, 4, {{75, "Nicht gespeichert."}, {88, "Verlassen? (j/n)"}});
  for (const Mode& mode : Modes) {
    for (const char* way : Ways) {
      SCOPED_TRACE(std::string(mode.Name) + ", " + way);
      scriptrun::ScriptRun run;
      run.WriteFile("welt.map", model::EncodeMap(w));
      // "n" stays: the screen comes back and the mode still takes keys;
      // then "j" leaves, and the menu's "9" ends the program.
      ASSERT_EQ(
          run.Run(mode.Enter + mode.Change + "move 600 200\n" + "screenshot before.png\n" + way +
                  "screenshot asked.png\n" + "type n\nmove 600 200\nscreenshot back.png\n" + way +
                  "type j\n" + "move 0 0\ntype 9\n"),
          0)
          << run.Stderr;
      EXPECT_EQ(e2e::LineDiffers(question, screens::ReadPng(run.Path("asked.png"))), "");
      EXPECT_EQ(screens::FirstDifference(screens::ReadPng(run.Path("before.png")),
                                         screens::ReadPng(run.Path("back.png"))),
                "");
      EXPECT_EQ(run.ReadBytes("welt.map"), model::EncodeMap(w)) << "nothing saved";
      EXPECT_FALSE(run.Exists("spieler.map"));
    }
  }
}

TEST(ExitQuestion, WithoutUnsavedChangesTheModeIsLeftAtOnce) {
  const model::World w = fixture::BlankWorld(4, 3, Tiefland);
  for (const Mode& mode : Modes) {
    for (const char* way : Ways) {
      for (const char* before : {"", "SAVED"}) {
        SCOPED_TRACE(std::string(mode.Name) + ", " + way + before);
        scriptrun::ScriptRun run;
        run.WriteFile("welt.map", model::EncodeMap(w));
        // A change saved leaves nothing to ask about; so does none.  In the
        // player maps this turn's file is still to be written: leaving
        // writes it, so only the window's close asks for it.
        const std::string change =
            std::string(before).empty() ? "" : std::string(mode.Change) + "click 610 400\n";
        ASSERT_EQ(run.Run(std::string(mode.Enter) + change + way + "move 0 0\ntype 9\n"), 0)
            << run.Stderr;
      }
    }
  }
}

}  // namespace
