// Finding one's way on a big world, in every graphical mode: the zoom bar
// lights the current step, "G" asks for a great hex and centres the view on
// it, and the viewer shows a long place name whole inside the panel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/map_window_shot.h"
#include "geometry/hex_layout.h"
#include "graph/graph.h"
#include "model/map_image.h"
#include "model/terrain_catalogue.h"
#include "modes/navigation.h"
#include "modes/notices.h"
#include "modes/panel_text.h"
#include "render/map_window.h"
#include "render/screens.h"
#include "rules/visibility.h"
#include "shell/graphics.h"
#include "support/coordinate_line.h"
#include "support/enter_mode.h"
#include "support/hex_point.h"
#include "support/map_fixture.h"
#include "support/screenshot.h"
#include "support/script_run.h"

namespace {

using modes::MapView;

struct Mode {
  const char* Name;
  std::string Enter;  // from the menu into the mode
  MapView Start;      // the view it starts with
  bool PlayerMap = false;
};

using testing_support::EnterMode;
const Mode Modes[] = {
    {"viewer", EnterMode(testing_support::Mode::Viewer), {4, 1, 1, {.Reichskennungen = true}}},
    {"terrain editor", EnterMode(testing_support::Mode::TerrainEditor), {4, 1, 1, {}}},
    {"territory editor",
     EnterMode(testing_support::Mode::TerritoryEditor),
     {4, 1, 1, {.Reichskennungen = true}}},
    {"player maps",
     EnterMode(testing_support::Mode::PlayerMaps),
     {2, 1, 1, {.Reichskennungen = true}},
     true},
};

// A world whose great hexes all look different: each its own terrain.
model::World MixedWorld(int xs, int ys) {
  model::World w = fixture::BlankWorld(xs, ys);
  for (int gx = 1; gx <= xs; ++gx)
    for (int gy = 1; gy <= ys; ++gy)
      for (int n = 1; n <= 48; ++n)
        model::Cell(w, gx, gy, n).Terrain =
            model::GetTType(static_cast<uint8_t>(1 + (gx + 3 * gy) % 22));
  for (int n = 1; n <= 48; ++n) model::Cell(w, 1, 1, n).Besitzer = 'A';  // every hex seen
  return w;
}

// The zoom bar lit at step, as a screen drawn at that step shows it.
screens::Image ZoomBarAt(int step) {
  shell::InitGraphics();
  render::InitViewScreen(fixture::BlankWorld(2, 1), geometry::HexSize[step], {});
  return screens::CurrentScreen();
}

std::string ZoomBarDiffers(const screens::Image& expected, const screens::Image& shot) {
  return screens::FirstDifference(expected, shot, 485, 340, 639, 370);
}

TEST(NavigationAids, TheZoomBarLightsTheCurrentStepInEveryMode) {
  const model::World w = MixedWorld(8, 6);
  for (const Mode& mode : Modes) {
    SCOPED_TRACE(mode.Name);
    scriptrun::ScriptRun run;
    run.WriteFile("welt.map", model::EncodeMap(w));
    ASSERT_EQ(run.Run(std::string(mode.Enter) + "move 600 200\nscreenshot start.png\n" +
                      "type +\nscreenshot plus.png\nclick 495 355\nmove 600 200\n" +
                      "screenshot first.png\ntype x\nmove 0 0\ntype 9\n"),
              0)
        << run.Stderr;
    EXPECT_EQ(ZoomBarDiffers(ZoomBarAt(mode.Start.Zoom), screens::ReadPng(run.Path("start.png"))),
              "");
    EXPECT_EQ(
        ZoomBarDiffers(ZoomBarAt(mode.Start.Zoom + 1), screens::ReadPng(run.Path("plus.png"))), "");
    EXPECT_EQ(ZoomBarDiffers(ZoomBarAt(0), screens::ReadPng(run.Path("first.png"))), "");
  }
}

TEST(NavigationAids, GScrollsToTheGreatHexTypedAndRefusesOneOutsideTheWorld) {
  model::World full = MixedWorld(42, 27);
  // What the player maps show of it: A's exploration, hatched elsewhere.
  model::World working = full;
  rules::PlayerMapState player =
      rules::StartPlayerMap(working, rules::ASichtbarFeld(rules::VisibSize(42, 27), 0), 'A');
  for (const Mode& mode : Modes) {
    SCOPED_TRACE(mode.Name);
    const model::World& w = mode.PlayerMap ? player.Map : full;
    scriptrun::ScriptRun run;
    run.WriteFile("welt.map", model::EncodeMap(full));
    ASSERT_EQ(run.Run(std::string(mode.Enter) +
                      // A position on the line first: the jump takes it away.
                      "click " + testing_support::HexPoint(w, mode.Start, 1, 1, 1) +
                      "\ntype g\nline 30/17\nmove 600 200\nscreenshot jumped.png\n"
                      "type G\nline 43/1\nmove 600 200\nscreenshot refused.png\n"
                      "type g\nkey Enter\nmove 600 200\nscreenshot kept.png\n"
                      // "j" answers an editor's question, and the menu ignores it.
                      "type 2\nscreenshot moved.png\ntype x\nmove 0 0\ntype j\ntype 9\n"),
              0)
        << run.Stderr;
    // Centred on the great hex, as CentreView (tested on its own) puts it.
    MapView at = mode.Start;
    modes::CentreView(w, at, 30, 17);
    ASSERT_NE(at, mode.Start);
    const screens::Image jumped = screens::ReadPng(run.Path("jumped.png"));
    EXPECT_EQ(e2e::MapWindowDiffers(e2e::MapWindowAt(w, at), jumped), "");
    EXPECT_EQ(e2e::LineDiffers(e2e::Notice(""), jumped), "");
    const screens::Image refused = screens::ReadPng(run.Path("refused.png"));
    EXPECT_EQ(e2e::MapWindowDiffers(e2e::MapWindowAt(w, at), refused), "") << "the view stays";
    // What was asked follows the refusal, with the world's sizes.
    EXPECT_EQ(e2e::LineDiffers(e2e::CoordinateLine(
                                   graph::SmallFont, 4,
                                   {{75, modes::notice::NoGreatHex}, {88, "GX/GY, 1..42 / 1..27"}}),
                               refused),
              "");
    // Enter alone gives up: the screen is as it was.
    EXPECT_EQ(screens::FirstDifference(refused, screens::ReadPng(run.Path("kept.png"))), "");
    // The scroll keys go on from there.
    modes::ScrollStep(w, at, modes::Down);
    EXPECT_EQ(
        e2e::MapWindowDiffers(e2e::MapWindowAt(w, at), screens::ReadPng(run.Path("moved.png"))),
        "");
  }
}

// Home comes as 0 and its scan code 71, the code of "G": it must not ask.
TEST(NavigationAids, HomeIsNoG) {
  const model::World w = MixedWorld(8, 6);
  for (const Mode& mode : Modes) {
    SCOPED_TRACE(mode.Name);
    scriptrun::ScriptRun run;
    run.WriteFile("welt.map", model::EncodeMap(w));
    ASSERT_EQ(run.Run(std::string(mode.Enter) + "move 600 200\nscreenshot before.png\n" +
                      "key Home\nmove 600 210\nmove 600 200\nscreenshot after.png\n" +
                      "type x\nmove 0 0\ntype 9\n"),
              0)
        << run.Stderr;
    EXPECT_EQ(screens::FirstDifference(screens::ReadPng(run.Path("before.png")),
                                       screens::ReadPng(run.Path("after.png")), 0, 0, 639, 479),
              "");
  }
}

TEST(NavigationAids, TheViewerShowsALongPlaceNameWholeInThePanel) {
  model::World w = MixedWorld(4, 3);
  const std::string names[] = {"Festung am Rande der Welt von Tarvolan", std::string(40, 'm'),
                               "Dreizehnbuchs"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    w.Orte[7] = {};
    w.Orte[7].OrtType = 5;
    w.Orte[7].Name = name;
    model::Cell(w, 2, 2, 20).Orte = model::OrteWord(7, 1);  // and a mine
    scriptrun::ScriptRun run;
    run.WriteFile("welt.map", model::EncodeMap(w));
    const MapView v{4, 1, 1, {.Reichskennungen = true}};
    ASSERT_EQ(run.Run("type 2\nline welt.map\nclick " + testing_support::HexPoint(w, v, 2, 2, 20) +
                      "\nmove 600 200\nscreenshot shown.png\ntype x\ntype 9\n"),
              0)
        << run.Stderr;

    // The rows drawn where they should stand; none reaches the screen's edge.
    shell::InitGraphics();
    graph::SetColor(15);
    graph::SetTextStyle(graph::SmallFont, graph::HorizDir, 5);
    graph::SetTextJustify(graph::LeftText, graph::TopText);
    const std::vector<std::string> rows = modes::PanelRows("  7 FHS " + name, 159);
    int y = 250;
    for (const std::string& row : rows) {
      EXPECT_LE(480 + graph::TextWidth(row), 639) << row;
      graph::OutTextXY(480, y, row);
      y += 14;
    }
    graph::OutTextXY(480, 270 + 14 * static_cast<int>(rows.size() - 1),
                     model::GetTString(model::CatMine, 1));
    EXPECT_EQ(screens::FirstDifference(screens::CurrentScreen(),
                                       screens::ReadPng(run.Path("shown.png")), 480, 240, 639, 340),
              "");
  }
}

}  // namespace
