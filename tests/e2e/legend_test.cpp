// The legend (F1) in every graphical mode: it shows every sample with its
// name, and any key or click gives the mode back exactly as it was, pixels
// and drawing settings both.

#include "modes/legend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "e2e/editor_session.h"
#include "model/map_image.h"
#include "model/terrain_catalogue.h"
#include "modes/reach.h"
#include "platform/cp437.h"
#include "shell/graphics.h"
#include "support/enter_mode.h"
#include "support/map_fixture.h"
#include "support/screenshot.h"
#include "support/script_run.h"

namespace {

struct Mode {
  const char* Name;
  std::string Enter;  // from the menu into the mode
};

using testing_support::EnterMode;
const Mode Modes[] = {
    {"viewer", EnterMode(testing_support::Mode::Viewer)},
    {"terrain editor", EnterMode(testing_support::Mode::TerrainEditor)},
    {"territory editor", EnterMode(testing_support::Mode::TerritoryEditor)},
    {"player maps", EnterMode(testing_support::Mode::PlayerMaps)},
};

// Runs a mode with the given steps in it and gives the run.
void RunMode(scriptrun::ScriptRun& run, const Mode& mode, const std::string& steps) {
  run.WriteFile("welt.map", model::EncodeMap(fixture::BlankWorld(6, 4, 0x22)));
  // "j" answers the question of a mode that holds changes, and means
  // nothing to the menu.
  EXPECT_EQ(run.Run(mode.Enter + steps + "type x\ntype j\nmove 0 0\ntype 9\n"), 0)
      << mode.Name << "\n"
      << run.Stderr;
}

TEST(Legend, AnyKeyOrClickGivesTheModeBackAsItWas) {
  // A click on the map after the legend draws as it would without it: the
  // text settings came back too.
  const std::string afterwards = "click 100 100\nmove 600 200\nscreenshot after.png\n";
  for (const Mode& mode : Modes) {
    scriptrun::ScriptRun plain;
    RunMode(plain, mode, "click 150 150\n" + afterwards);
    for (const char* leave : {"key Esc\n", "key F1\n", "type x\n", "click 300 300\n"}) {
      SCOPED_TRACE(testing::Message() << mode.Name << ", left with " << leave);
      scriptrun::ScriptRun run;
      RunMode(
          run, mode,
          "click 150 150\nmove 600 200\nscreenshot before.png\nkey F1\nscreenshot legend.png\n" +
              std::string(leave) + "move 600 200\nscreenshot back.png\n" + afterwards);
      const screens::Image before = screens::ReadPng(run.Path("before.png"));
      EXPECT_EQ(screens::FirstDifference(before, screens::ReadPng(run.Path("back.png"))), "");
      EXPECT_NE(screens::FirstDifference(before, screens::ReadPng(run.Path("legend.png"))), "");
      EXPECT_EQ(screens::FirstDifference(screens::ReadPng(plain.Path("after.png")),
                                         screens::ReadPng(run.Path("after.png"))),
                "");
    }
  }
}

TEST(Legend, PlacesMadeAfterALookAtTheLegendGetTheSameNumbers) {
  std::vector<uint8_t> saved[2];
  for (int look = 0; look < 2; ++look) {
    editor_e2e::EditorSession s(fixture::BlankWorld(4, 3, 0x22));
    s.Select(model::CatRiver, 1);  // the sample hex draws its speckles
    if (look) {
      s.Add("key F1");
      s.Add("key Esc");
    }
    s.Select(model::CatPlace, 1);
    for (uint8_t gh : {1, 2, 3}) {
      s.ClickHex({1, 1, gh});
      s.Enter();
    }
    s.Save();
    s.Finish();
    saved[look] = s.Run().ReadBytes("welt.map");
  }
  EXPECT_EQ(saved[0], saved[1]);
}

TEST(Legend, TheViewersLegendShowsTheSamplesAndTheCommonKeys) {
  scriptrun::ScriptRun run;
  RunMode(run, Modes[0], "key F1\nscreenshot legend.png\nkey Esc\n");
  shell::InitGraphics();
  modes::DrawLegend({modes::ReachLegend()});
  EXPECT_EQ(
      screens::FirstDifference(screens::CurrentScreen(), screens::ReadPng(run.Path("legend.png"))),
      "");
}

// The player-map generator's legend says what the hatching means and what a
// click on the map does there.
TEST(Legend, ThePlayerMapsLegendExplainsTheHatchingAndTheClick) {
  scriptrun::ScriptRun run;
  RunMode(run, Modes[3], "key F1\nscreenshot legend.png\nkey Esc\n");
  shell::InitGraphics();
  modes::DrawLegend({modes::JumpLegend(),
                     "Schraffiert : unerkundet, der Spieler sieht es nicht"_cp.str(),
                     "Klick auf ein kleines Hex : aufdecken oder wieder verbergen"_cp.str(),
                     "Strg+Z : rückgängig    Strg+Y : wiederholen"_cp.str()});
  EXPECT_EQ(
      screens::FirstDifference(screens::CurrentScreen(), screens::ReadPng(run.Path("legend.png"))),
      "");
}

}  // namespace
