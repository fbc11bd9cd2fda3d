// Closing the window (the script's close step) and the line a save leaves:
// without unsaved work the program ends at once, with it the mode asks on
// the coordinate line first; "Gespeichert." stands there after a save.

#include <gtest/gtest.h>

#include <string>

#include "e2e/editor_session.h"
#include "graph/graph.h"
#include "model/map_image.h"
#include "model/terrain_catalogue.h"
#include "platform/cp437.h"
#include "render/small_hex.h"
#include "shell/graphics.h"
#include "support/coordinate_line.h"
#include "support/enter_mode.h"
#include "support/map_fixture.h"
#include "support/screenshot.h"
#include "support/script_run.h"

namespace {

using editor_e2e::EditorSession;
using editor_e2e::ExpectSameWorld;

constexpr uint8_t Tiefland = 0x22, Hochland = 0x42;

using e2e::CoordinateLine;

TEST(CloseRequest, WithoutUnsavedWorkTheProgramEndsAtOnce) {
  const model::World w = fixture::BlankWorld(4, 3, Tiefland);
  struct Case {
    const char* Name;
    std::string Script;
  };
  const Case cases[] = {
      {"at the menu", "close\n"},
      {"in a question", "type 3\nclose\n"},
      {"in the viewer", "type 2\nline welt.map\nclose\n"},
      {"in the terrain editor", "type 3\nline welt.map\nclose\n"},
      {"in the territory editor", "type 4\nline welt.map\nclose\n"},
      {"after a change undone",
       "type 4\nline welt.map\nclick 620 300\ntype a\nclick 100 100\nkey #26\nclose\n"},
  };
  for (const Case& c : cases) {
    scriptrun::ScriptRun run;
    run.WriteFile("welt.map", model::EncodeMap(w));
    // The checks behind the close look at the screen the program left.
    EXPECT_EQ(run.Run(c.Script + "textdump end.txt\n"), 0) << c.Name << "\n" << run.Stderr;
    EXPECT_TRUE(run.Exists("end.txt")) << c.Name;
    EXPECT_EQ(run.ReadBytes("welt.map"), model::EncodeMap(w)) << c.Name;
  }
}

TEST(CloseRequest, UnsavedWorkIsAskedForOnTheCoordinateLine) {
  const model::World w = fixture::BlankWorld(4, 3, Tiefland);
  EditorSession s(w);
  s.SelectTerrain(Hochland);
  s.ClickHex({1, 1, 1});
  s.Add("move 600 200");
  s.TakeScreenshot("before.png");
  s.Add("close");
  s.TakeScreenshot("asked.png");
  s.Type("n");  // anything but "j" goes back to the mode as it was
  s.Add("move 600 201");
  s.TakeScreenshot("back.png");
  s.Add("close");
  s.Type("j");
  s.TakeScreenshot("end.png");
  ASSERT_EQ(s.RunAsItStands(), 0) << s.Run().Stderr;
  ExpectSameWorld(w, s.Saved());  // "j" ends without saving

  const screens::Image question =
      CoordinateLine(graph::SmallFont, 4, {{75, "Nicht gespeichert."}, {88, "Beenden? (j/n)"}});
  EXPECT_EQ(e2e::LineDiffers(question, s.Shot("asked.png")), "");
  EXPECT_EQ(screens::FirstDifference(s.Shot("before.png"), s.Shot("back.png")), "");
  EXPECT_EQ(screens::FirstDifference(s.Shot("before.png"), s.Shot("end.png")), "");
}

TEST(CloseRequest, EveryEditingModeAsksAndJEndsIt) {
  const model::World w = fixture::BlankWorld(4, 3, Tiefland);
  using testing_support::EnterMode;
  using testing_support::Mode;
  const std::string modes[] = {
      EnterMode(Mode::TerrainEditor) + "click 100 100\n",
      EnterMode(Mode::TerritoryEditor) + "click 100 100\n",
      EnterMode(Mode::PlayerMaps) + "click 100 100\n",
  };
  for (const std::string& mode : modes) {
    for (const char* answer : {"j", "J"}) {
      scriptrun::ScriptRun run;
      run.WriteFile("welt.map", model::EncodeMap(w));
      // The first close is declined; after the second, the mode is gone.
      EXPECT_EQ(run.Run(std::string(mode) + "close\ntype x\nclose\ntype " + answer +
                        "\ntextdump end.txt\n"),
                0)
          << mode << run.Stderr;
      EXPECT_TRUE(run.Exists("end.txt")) << mode;
      EXPECT_FALSE(run.Exists("spieler.map")) << mode;
      EXPECT_EQ(run.ReadBytes("welt.map"), model::EncodeMap(w)) << mode;
    }
  }
}

TEST(CloseRequest, ThePlayerMapAsksWhileThisTurnsVisibilityFileIsNotWritten) {
  // The file is written on leaving; a close that ended the program at once
  // after "Save" lost it.
  const model::World w = fixture::BlankWorld(4, 3, Tiefland);
  scriptrun::ScriptRun run;
  run.WriteFile("welt.map", model::EncodeMap(w));
  EXPECT_EQ(run.Run("type 5\nline welt.map\nline A\nline spieler.map\nline\nline zug.vis\n"
                    "click 610 400\nmove 600 200\nclose\ntype n\ntype x\nmove 600 201\ntype 9\n"),
            0)
      << run.Stderr;
  EXPECT_TRUE(run.Exists("spieler.map"));
  EXPECT_TRUE(run.Exists("zug.vis"));
}

// Armed, disarmed by its own key or Esc, or handed over to the other tool:
// the question comes, and is not answered by a key typed before the close.
TEST(CloseRequest, AToolWaitingForItsPressGivesWayToTheQuestion) {
  const model::World w = fixture::BlankWorld(4, 3, Tiefland);
  const std::string modes[] = {
      testing_support::EnterMode(testing_support::Mode::TerrainEditor) + "click 100 100\n",
      testing_support::EnterMode(testing_support::Mode::TerritoryEditor) + "click 100 100\n"};
  const char* const keys[] = {"type L\n",         "type F\n",         "type l\ntype l\n",
                              "type L\ntype F\n", "type f\ntype f\n", "type F\ntype L\n",
                              "type L\nkey Esc\n"};
  for (const std::string& mode : modes) {
    for (const char* key : keys) {
      const std::string tool = mode + key;
      scriptrun::ScriptRun run;
      run.WriteFile("welt.map", model::EncodeMap(w));
      EXPECT_EQ(run.Run(tool + "close\ntype j\ntextdump end.txt\n"), 0) << tool << run.Stderr;
      EXPECT_TRUE(run.Exists("end.txt")) << tool;
      EXPECT_EQ(run.ReadBytes("welt.map"), model::EncodeMap(w)) << tool;
    }
  }
}

// A close after a move of the pointer, with nothing unsaved: the request
// reaches the program, which ends.
TEST(CloseRequest, ACloseAfterAPointerMoveEndsTheProgram) {
  const model::World w = fixture::BlankWorld(4, 3, Tiefland);
  for (const char* before : {"", "click 100 100\nclick 610 400\n"}) {
    scriptrun::ScriptRun run;
    run.WriteFile("w.map", model::EncodeMap(w));
    EXPECT_EQ(run.Run(std::string("type 3\nline w.map\n") + before +
                      "click 610 400\nmove 300 300\nclose\n"),
              0)
        << before << run.Stderr;
  }
}

TEST(SaveMessage, ASaveSaysSoUntilTheNextClickOnTheMapOrScroll) {
  const model::World w = fixture::BlankWorld(4, 3, Tiefland);
  EditorSession s(w);
  s.SelectTerrain(Hochland);
  s.ClickHex({1, 1, 1});
  s.Save();
  s.TakeScreenshot("saved.png");
  s.Click({620, 120});  // a click in the panel keeps the line
  s.TakeScreenshot("panel.png");
  s.Click({530, 390});  // a scroll takes it away
  s.TakeScreenshot("scrolled.png");
  s.Add("close");  // saved: nothing to ask
  ASSERT_EQ(s.RunAsItStands(), 0) << s.Run().Stderr;
  model::World expected = w;
  rules::PaintTerrain(expected, {1, 1, 1}, Hochland);
  ExpectSameWorld(expected, s.Saved());

  const screens::Image said = CoordinateLine(graph::TriplexFont, 1, {{80, "Gespeichert."}});
  EXPECT_EQ(e2e::LineDiffers(said, s.Shot("saved.png")), "");
  EXPECT_EQ(e2e::LineDiffers(said, s.Shot("panel.png")), "");
  const screens::Image blank = CoordinateLine(graph::TriplexFont, 1, {});
  EXPECT_EQ(e2e::LineDiffers(blank, s.Shot("scrolled.png")), "");
}

TEST(SaveMessage, AnUndoAfterTheSaveTakesTheLineAway) {
  const model::World w = fixture::BlankWorld(4, 3, Tiefland);
  for (const char* step : {"key #26", "key #25"}) {
    EditorSession s(w);
    s.SelectTerrain(Hochland);
    s.ClickHex({1, 1, 1});
    if (std::string(step) == "key #25") s.Add("key #26");
    s.Save();
    s.Add(step);
    s.TakeScreenshot("stepped.png");
    s.FinishUnsaved();
    const screens::Image blank = CoordinateLine(graph::TriplexFont, 1, {});
    EXPECT_EQ(e2e::LineDiffers(blank, s.Shot("stepped.png")), "") << step;
  }
}

}  // namespace
