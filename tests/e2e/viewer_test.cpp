// The map viewer, driven through the real program: clicks on small hexes,
// scrolling by keys and compass, zooming, and every way out.  Each screenshot
// is compared with the screen this process draws for the expected view.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/hex_layout.h"
#include "graph/graph.h"
#include "model/map_image.h"
#include "model/terrain_catalogue.h"
#include "model/world.h"
#include "modes/navigation.h"
#include "platform/cp437.h"
#include "render/map_window.h"
#include "render/screens.h"
#include "render/small_hex.h"
#include "shell/graphics.h"
#include "support/hex_point.h"
#include "support/map_fixture.h"
#include "support/screenshot.h"
#include "support/script_run.h"

namespace {

using modes::MapView;

// An 8 x 6 world of mixed terrain and owners, with a few places and mines.
model::World ViewerWorld() {
  model::World w = fixture::BlankWorld(8, 6);
  for (int gx = 1; gx <= 8; ++gx)
    for (int gy = 1; gy <= 6; ++gy)
      for (int n = 1; n <= 48; ++n) {
        model::HexFeld& h = model::Cell(w, gx, gy, n);
        h.Terrain = model::GetTType(static_cast<uint8_t>(1 + (gx * 7 + gy * 3 + n) % 22));
        h.Besitzer = (n + gx) % 5 == 0 ? ' ' : static_cast<char>('A' + (gx + gy) % 26);
      }
  auto place = [&](int number, uint8_t kind, const char* name) {
    w.Orte[number].OrtType = kind;
    w.Orte[number].Name = name;
  };
  place(17, 3, "Festung Nord");
  place(5, 0, "");
  place(1000, 6, "Alte Mauern");
  place(42, 4, "Tarvol");
  model::Cell(w, 2, 1, 5).Orte = model::OrteWord(17, 2);  // place and gold mine
  model::Cell(w, 3, 2, 20).Orte = model::OrteWord(0, 6);  // iron mine, no place
  model::Cell(w, 1, 2, 48).Orte = 5;                      // a record of kind 0
  model::Cell(w, 4, 3, 30).Orte = 1000;                   // the last place of the table
  model::Cell(w, 3, 1, 9).Orte = model::OrteWord(0, 7);   // a mine code that names no mine
  model::Cell(w, 5, 4, 1).Orte = model::OrteWord(42, 1);  // off screen until scrolled there
  return w;
}

using testing_support::HexPoint;

// The panel's text lines as the viewer writes them.
struct Panel {
  std::string Coordinates, Place, Mine;
};

// The screen the viewer should show at view v with the panel's lines.
screens::Image Expected(const model::World& w, const MapView& v, const Panel& p = {}) {
  shell::InitGraphics();
  render::InitViewScreen(w, geometry::HexSize[4], {.Reichskennungen = true});
  if (v != MapView{}) {
    graph::SetTextJustify(graph::CenterText, graph::CenterText);
    render::DrawMapWindow(w, v.Size(), v.TX, v.TY, {.Reichskennungen = true});
  }
  if (v.Zoom != MapView{}.Zoom) render::DrawZoomBar(v.Zoom);
  graph::SetColor(15);
  graph::SetTextStyle(graph::SmallFont, graph::HorizDir, 5);
  graph::SetTextJustify(graph::LeftText, graph::TopText);
  graph::OutTextXY(480, 80, p.Coordinates);
  graph::OutTextXY(480, 250, p.Place);
  graph::OutTextXY(480, 270, p.Mine);
  return screens::CurrentScreen();
}

// One step of a run: script lines, then the view and panel it should show.
struct Step {
  std::string Input;
  MapView View;
  Panel Lines;
};

// Runs the viewer on the world through the steps, a screenshot after each,
// leaves with "X" and ends the program; compares every screenshot.
void RunSteps(const model::World& w, const std::vector<Step>& steps) {
  scriptrun::ScriptRun run;
  const std::vector<uint8_t> file = model::EncodeMap(w);
  run.WriteFile("welt.map", file);
  std::string script = "type 2\nline welt.map\n";
  for (std::size_t i = 0; i < steps.size(); ++i)
    script += steps[i].Input + "\nscreenshot s" + std::to_string(i) + ".png\n";
  script += "type X\ntype 9\n";
  ASSERT_EQ(run.Run(script), 0) << run.Stderr;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    EXPECT_EQ(
        screens::FirstDifference(Expected(w, s.View, s.Lines),
                                 screens::ReadPng(run.Path("s" + std::to_string(i) + ".png"))),
        "")
        << "after step " << i << " (" << s.Input << "): view " << int(s.View.Zoom) << " "
        << int(s.View.TX) << "," << int(s.View.TY);
  }
  EXPECT_EQ(run.ReadBytes("welt.map"), file) << "the viewer wrote its map";
}

TEST(Viewer, StartsWithTheWholeScreenAtGreatHexOneOne) {
  RunSteps(ViewerWorld(), {{"", MapView{}, {}}});
}

TEST(Viewer, ShowsCoordinatesPlaceAndMineOfTheClickedHex) {
  const model::World w = ViewerWorld();
  const MapView v;
  RunSteps(w,
           {
               {"click " + HexPoint(w, v, 1, 1, 1), v, {" 1/ 1: 1", "", ""}},
               {"click " + HexPoint(w, v, 2, 1, 5),
                v,
                {" 2/ 1: 5", " 17 FS  Festung Nord", "Mine : Gold"}},
               {"click " + HexPoint(w, v, 3, 2, 20), v, {" 3/ 2:20", "", "Mine : Eisen"}},
               {"click " + HexPoint(w, v, 1, 2, 48), v, {" 1/ 2:48", "", ""}},
               {"click " + HexPoint(w, v, 4, 3, 30), v, {" 4/ 3:30", "1000 R   Alte Mauern", ""}},
               {"click " + HexPoint(w, v, 3, 1, 9), v, {" 3/ 1: 9", "", ""}},
               // The frame of the map window hits nothing: the lines go.
               {"click 9 9", v, {}},
           });
}

TEST(Viewer, TheClickCountsWhereTheButtonIsReleased) {
  const model::World w = ViewerWorld();
  const MapView v;
  RunSteps(w, {
                  {"drag " + HexPoint(w, v, 1, 1, 1) + " " + HexPoint(w, v, 2, 1, 5),
                   v,
                   {" 2/ 1: 5", " 17 FS  Festung Nord", "Mine : Gold"}},
                  // Pressed on "Exit", released on the map: shows the hex.
                  {"drag 610 420 " + HexPoint(w, v, 3, 2, 20), v, {" 3/ 2:20", "", "Mine : Eisen"}},
              });
}

TEST(Viewer, AClickOnAGreatHexOutsideTheWindowOnlyErasesTheLines) {
  const model::World w = ViewerWorld();
  // At zoom step 6 screen cell (1, 1), great hex (2, 2), is only partly inside.
  const MapView v{6, 1, 1};
  RunSteps(w, {
                  {"click 600 355", v, {}},
                  {"click " + HexPoint(w, v, 1, 1, 1), v, {" 1/ 1: 1", "", ""}},
                  {"click " + HexPoint(w, v, 2, 2, 1), v, {}},
              });
}

TEST(Viewer, AClickBeyondASmallWorldOnlyErasesTheLines) {
  const model::World w = fixture::BlankWorld(2, 1);
  const MapView v;
  RunSteps(w, {
                  {"click " + HexPoint(w, v, 2, 1, 48), v, {" 2/ 1:48", "", ""}},
                  {"click 400 400", v, {}},
              });
}

TEST(Viewer, ScrollKeysStepWithParityAndWrap) {
  const model::World w = ViewerWorld();
  const MapView start;
  const Panel lines{" 2/ 1: 5", " 17 FS  Festung Nord", "Mine : Gold"};
  auto at = [](uint8_t tx, uint8_t ty) { return MapView{4, tx, ty}; };
  // The panel's lines go with the first scroll: the clicked small hex no
  // longer lies under the pointer.
  RunSteps(w, {
                  {"click " + HexPoint(w, start, 2, 1, 5), start, lines},
                  {"type 5", start, lines},  // not a scroll key
                  {"type 7", at(8, 6), {}},  // to the even last column: also a row up
                  {"type 9", at(1, 6), {}},  // to an odd column: same row
                  {"type 3", at(2, 6), {}},  // to an even column: same row
                  {"type 3", at(3, 1), {}},  // to an odd column: a row down, wrapped
                  {"type 1", at(2, 1), {}},
                  {"type 1", at(1, 2), {}},
                  {"type 8", at(1, 1), {}},
                  {"type 8", at(1, 6), {}},
                  {"type 2", at(1, 1), {}},  // down from the last row: row 1
                  {"type 9", at(2, 6), {}},
              });
}

TEST(Viewer, CompassSectorsScrollLikeTheirKeys) {
  const model::World w = ViewerWorld();
  auto at = [](uint8_t tx, uint8_t ty) { return MapView{4, tx, ty}; };
  RunSteps(w, {
                  {"click 504 435", at(8, 1), {}},  // down-left
                  {"click 556 435", at(1, 2), {}},  // down-right
                  {"click 530 450", at(1, 3), {}},  // down
                  {"click 556 405", at(2, 2), {}},  // up-right
                  {"click 504 405", at(1, 2), {}},  // up-left
                  {"click 530 390", at(1, 1), {}},  // up
                  {"click 550 420", at(2, 6), {}},  // on the horizontal line, right: up-right
                  {"click 510 420", at(1, 6), {}},  // on the horizontal line, left: up-left
                  {"click 530 420", at(1, 6), {}},  // the centre
                  {"click 545 420", at(1, 6), {}},  // rounded distance 15
                  {"click 574 420", at(2, 5), {}},  // rounded distance 44
                  {"click 575 420", at(2, 5), {}},  // rounded distance 45
              });
}

TEST(Viewer, ZoomBarAndZoomKeysKeepTheTopLeftGreatHex) {
  const model::World w = ViewerWorld();
  auto zoom = [](uint8_t z) { return MapView{z, 3, 2}; };
  const Panel lines{" 3/ 2:20", "", "Mine : Eisen"};
  const MapView start;
  // A zoom takes the panel's lines away; a click that zooms nothing keeps them.
  RunSteps(w, {
                  {"click " + HexPoint(w, start, 3, 2, 20), start, lines},
                  {"click 570 355", start, lines},  // the current cell
                  {"click 560 344", start, lines},  // just above the bar
                  {"type 3\ntype 3", zoom(4), {}},
                  {"type +", zoom(5), {}},
                  {"click 635 355", zoom(7), {}},  // the bar's right border: the last cell
                  {"type +", zoom(7), {}},         // at the top nothing happens
                  {"click 491 345", zoom(0), {}},
                  {"type -", zoom(0), {}},         // at the bottom nothing happens
                  {"click 508 365", zoom(0), {}},  // the current cell
                  {"click 509 355", zoom(1), {}},
                  {"key #0\nkey #45", zoom(0), {}},  // scan code 45 reads as "-"
                  {"type +\ntype +", zoom(2), {}},
                  {"click 560 344", zoom(2), {}},  // just above the bar
              });
}

TEST(Viewer, ScrollingReachesAPlaceOffTheFirstScreen) {
  const model::World w = ViewerWorld();
  const MapView v{4, 5, 4};
  // (1, 1) "3" (2, 1) "3" (3, 2) "3" (4, 2) "3" (5, 3) "2" (5, 4)
  RunSteps(w, {
                  {"type 3\ntype 3\ntype 3\ntype 3\ntype 2", v, {}},
                  {"click " + HexPoint(w, v, 5, 4, 1),
                   v,
                   {" 5/ 4: 1", " 42 HS  Tarvol", "Mine : Edelsteine"}},
              });
}

// Every way out of the viewer: after it the menu takes "9" and the program
// ends normally; a viewer still running would take "9" as a scroll key.  The
// key "q", which neither heeds, comes first: the pass of the loop that takes
// a click reads a key before it leaves.
TEST(Viewer, LeavesByXByScanCodeOrByAReleaseOverExit) {
  const model::World w = ViewerWorld();
  const char* ways[] = {
      "type X",
      "type x",
      "key #0\nkey #88",
      "key #0\nkey #120",
      "click 610 420",
      "click 585 405",
      "click 635 435",
      "drag 100 100 610 420",  // pressed on the map, released over "Exit"
  };
  for (const char* way : ways) {
    scriptrun::ScriptRun run;
    run.WriteFile("welt.map", model::EncodeMap(w));
    EXPECT_EQ(run.Run(std::string("type 2\nline welt.map\n") + way + "\ntype q\ntype 9\n"), 0)
        << way << ": " << run.Stderr;
  }
}

TEST(Viewer, OtherKeysAndClicksDoNotLeave) {
  const model::World w = ViewerWorld();
  for (const char* stay : {"type y", "key Esc", "click 584 420", "click 636 420", "key F1"}) {
    scriptrun::ScriptRun run;
    run.WriteFile("welt.map", model::EncodeMap(w));
    // Still in the viewer, "9" scrolls; the script then runs out.
    EXPECT_EQ(run.Run(std::string("type 2\nline welt.map\n") + stay + "\ntype q\ntype 9\n"), 3)
        << stay << ": " << run.Stderr;
  }
}

TEST(Viewer, AMissingFileReturnsToTheMenu) {
  scriptrun::ScriptRun run;
  ASSERT_EQ(run.Run("type 2\nline fehlt.map\ntype 9\n"), 0) << run.Stderr;
  ASSERT_EQ(run.Run("type 2\nkey Enter\ntype 9\n"), 0) << run.Stderr;
}

}  // namespace
