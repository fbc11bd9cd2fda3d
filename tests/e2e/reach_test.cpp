// The aids for a large world through the real program, in the viewer and
// both editors: "O" finds a place, "M" measures the way between two small
// hexes, "U" shows the whole world; and our questions give way to a close
// request of the window.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "e2e/map_window_shot.h"
#include "geometry/hex_grid.h"
#include "geometry/hex_layout.h"
#include "graph/graph.h"
#include "model/map_image.h"
#include "model/terrain_catalogue.h"
#include "modes/navigation.h"
#include "modes/notices.h"
#include "platform/cp437.h"
#include "render/map_window.h"
#include "shell/graphics.h"
#include "support/coordinate_line.h"
#include "support/hex_point.h"
#include "support/map_fixture.h"
#include "support/screenshot.h"
#include "support/script_run.h"

namespace {

using modes::MapView;
using testing_support::HexPoint;

struct Mode {
  const char* Name;
  const char* Enter;
  MapView Start;
};

const Mode Modes[] = {
    {"viewer", "type 2\nline welt.map\n", {4, 1, 1, {.Reichskennungen = true}}},
    {"terrain editor", "type 3\nline welt.map\n", {4, 1, 1, {}}},
    {"territory editor", "type 4\nline welt.map\n", {4, 1, 1, {.Reichskennungen = true}}},
};

// Leaves any of the three modes, an editor's question answered.
const char* Leave = "type x\nmove 0 0\ntype j\ntype 9\n";

// Land of every terrain in turn by great hex, and three places far apart.
model::World PlacesWorld() {
  model::World w = fixture::BlankWorld(42, 27);
  for (int gx = 1; gx <= 42; ++gx)
    for (int gy = 1; gy <= 27; ++gy)
      for (int n = 1; n <= 48; ++n)
        model::Cell(w, gx, gy, n).Terrain =
            model::GetTType(static_cast<uint8_t>(2 + (gx + 3 * gy) % 21));
  const auto put = [&](int number, model::HexRef h, std::string_view name) {
    model::Cell(w, h.GX, h.GY, h.GH).Orte = model::OrteWord(number, 0);
    w.Orte[number] = {2, ' ', std::string(name), h.GX, h.GY, h.GH};
  };
  put(12, {30, 17, 23}, "Ährenfeld"_cp);
  put(20, {5, 25, 40}, "Aehrenburg");
  put(30, {41, 2, 9}, "Berg");
  return w;
}

// Two rows on the coordinate line, as our answers write them.
screens::Image TwoRows(std::string_view first, std::string_view second) {
  return e2e::CoordinateLine(graph::SmallFont, 4, {{75, first}, {88, second}});
}

MapView CentredOn(const model::World& w, MapView v, const model::HexRef& h) {
  modes::CentreView(w, v, h.GX, h.GY, h.GH);
  return v;
}

TEST(FindPlace, FindsByNameFoldedThenTheNextOnEachPressAndByNumber) {
  const model::World w = PlacesWorld();
  for (const Mode& mode : Modes) {
    SCOPED_TRACE(mode.Name);
    scriptrun::ScriptRun run;
    run.WriteFile("welt.map", model::EncodeMap(w));
    // After each find the view is scrolled away and back ("8", "2"), so
    // that the map window shows without the light.
    const std::string away = "type 8\ntype 2\nmove 600 201\n";
    ASSERT_EQ(
        run.Run(std::string(mode.Enter) + "type o\nline ÄHR\nmove 600 200\nscreenshot first.png\n" +
                "type o\nmove 600 201\nscreenshot next.png\n" +
                "type O\nmove 600 200\nscreenshot round.png\n" + away +
                "screenshot round-plain.png\n" +
                "type o\nline 30\nmove 600 200\nscreenshot number.png\n" + away +
                "screenshot number-plain.png\n" +
                "type o\nline zz\nmove 600 200\nscreenshot none.png\n" +
                "type o\nkey Esc\nmove 600 201\nscreenshot gave-up.png\n" + Leave),
        0)
        << run.Stderr;
    const auto shot = [&](const char* name) { return screens::ReadPng(run.Path(name)); };
    EXPECT_EQ(e2e::LineDiffers(TwoRows("Ährenfeld"_cp, "30/17:23"), shot("first.png")), "");
    EXPECT_EQ(e2e::LineDiffers(TwoRows("Aehrenburg", " 5/25:40"), shot("next.png")), "");
    EXPECT_EQ(e2e::LineDiffers(TwoRows("Ährenfeld"_cp, "30/17:23"), shot("round.png")), "");
    EXPECT_EQ(e2e::MapWindowDiffers(e2e::MapWindowAt(w, CentredOn(w, mode.Start, {30, 17, 23})),
                                    shot("round-plain.png")),
              "");
    EXPECT_EQ(e2e::LineDiffers(TwoRows("Berg", "41/ 2: 9"), shot("number.png")), "");
    EXPECT_EQ(e2e::MapWindowDiffers(e2e::MapWindowAt(w, CentredOn(w, mode.Start, {41, 2, 9})),
                                    shot("number-plain.png")),
              "");
    EXPECT_EQ(e2e::LineDiffers(e2e::Notice(modes::notice::NoPlace), shot("none.png")), "");
    // Esc gives up the question: the screen is as it was.
    EXPECT_EQ(screens::FirstDifference(shot("none.png"), shot("gave-up.png")), "");
  }
}

TEST(Measure, TellsTheWayInSmallAndGreatHexesAndLeavesNoTrace) {
  const model::World w = PlacesWorld();
  for (const Mode& mode : Modes) {
    SCOPED_TRACE(mode.Name);
    scriptrun::ScriptRun run;
    run.WriteFile("welt.map", model::EncodeMap(w));
    const MapView& v = mode.Start;
    ASSERT_EQ(run.Run(std::string(mode.Enter) + "type m\nmove 600 200\nscreenshot waits.png\n" +
                      "click " + HexPoint(w, v, 2, 2, 23) + "\nmove 300 300\nmove 301 300\n" +
                      "screenshot band.png\nclick " + HexPoint(w, v, 3, 2, 23) +
                      "\nmove 600 200\nscreenshot told.png\n" +
                      // Over the left edge: column 1 to column 42.
                      "type 1\ntype m\nclick " + HexPoint(w, {v.Zoom, 42, 1, v.Look}, 1, 2, 23) +
                      "\nclick " + HexPoint(w, {v.Zoom, 42, 1, v.Look}, 42, 2, 9) +
                      "\nmove 600 200\nscreenshot seam.png\n" + "type m\nclick " +
                      HexPoint(w, {v.Zoom, 42, 1, v.Look}, 1, 2, 23) +
                      "\nmove 200 200\nkey Esc\nmove 600 201\nscreenshot esc.png\n" + Leave),
              0)
        << run.Stderr;
    const auto shot = [&](const char* name) { return screens::ReadPng(run.Path(name)); };
    EXPECT_EQ(e2e::LineDiffers(e2e::Notice(modes::notice::MeasureWaits), shot("waits.png")), "");
    EXPECT_NE(e2e::MapWindowDiffers(e2e::MapWindowAt(w, v), shot("band.png")), "") << "no band";
    // Column 3 stands half a great hex higher: four rows up, six widths on.
    EXPECT_EQ(e2e::LineDiffers(TwoRows("Weg: 8 Felder", "1 Großhex"_cp), shot("told.png")), "");
    EXPECT_EQ(e2e::MapWindowDiffers(e2e::MapWindowAt(w, v), shot("told.png")), "") << "a trace";
    EXPECT_EQ(e2e::LineDiffers(TwoRows("Weg: 1 Feld", "1 Großhex"_cp), shot("seam.png")), "");
    const MapView left{v.Zoom, 42, 1, v.Look};
    EXPECT_EQ(e2e::MapWindowDiffers(e2e::MapWindowAt(w, left), shot("esc.png")), "");
    EXPECT_EQ(e2e::LineDiffers(e2e::Notice(""), shot("esc.png")), "");
  }
}

// The picture's pixel of a small hex, as the whole world lays the grid over
// the map window: true to a small hex's shape, its left edge four half
// widths left of column 1, scaled to fit.
geometry::Point WholeWorldPixel(const model::World& w, const model::HexRef& h) {
  const geometry::GridPoint period = geometry::GridPeriod(w);
  const double hx = std::sqrt(3.0) / 4, hy = 0.75;
  const double s = std::min(460 / (period.X * hx), 460 / (period.Y * hy));
  const geometry::GridPoint p = geometry::GridPosition(h.GX, h.GY, h.GH);
  return {10 + static_cast<int>((p.X + 5 + 0.5) * s * hx),
          10 + static_cast<int>((p.Y + 0.5) * s * hy)};
}

TEST(WholeWorld, ShowsTheWorldAndGoesWhereClickedOrBackOnAKey) {
  const model::World w = PlacesWorld();
  for (const Mode& mode : Modes) {
    SCOPED_TRACE(mode.Name);
    scriptrun::ScriptRun run;
    run.WriteFile("welt.map", model::EncodeMap(w));
    const geometry::Point target = WholeWorldPixel(w, {30, 17, 23});
    ASSERT_EQ(run.Run(std::string(mode.Enter) + "move 600 200\nscreenshot before.png\n" +
                      "type u\nmove 600 201\nscreenshot whole.png\nkey F2\nmove 600 200\n" +
                      "screenshot back.png\ntype u\nclick " + std::to_string(target.X) + " " +
                      std::to_string(target.Y) + "\nmove 600 201\nscreenshot went.png\n" + Leave),
              0)
        << run.Stderr;
    const auto shot = [&](const char* name) { return screens::ReadPng(run.Path(name)); };
    const screens::Image whole = shot("whole.png");
    EXPECT_EQ(e2e::LineDiffers(e2e::Notice(modes::notice::WholeWorldWaits), whole), "");
    // The place is a white dot in its terrain.
    EXPECT_EQ(whole.At(target.X, target.Y), 15);
    EXPECT_NE(e2e::MapWindowDiffers(shot("before.png"), whole), "");
    EXPECT_EQ(screens::FirstDifference(shot("before.png"), shot("back.png")), "");
    EXPECT_EQ(e2e::MapWindowDiffers(e2e::MapWindowAt(w, CentredOn(w, mode.Start, {30, 17, 23})),
                                    shot("went.png")),
              "");
  }
}

// A question of ours takes the window's close request: the editor then asks
// whether to throw its changes away, the viewer ends at once.
TEST(CloseRequest, IsTakenWhileAQuestionOfOursWaits) {
  const model::World w = PlacesWorld();
  for (const char* question : {"type g\n", "type o\n"}) {
    SCOPED_TRACE(question);
    {
      scriptrun::ScriptRun run;
      run.WriteFile("welt.map", model::EncodeMap(w));
      EXPECT_EQ(run.Run(std::string("type 2\nline welt.map\n") + question + "close\n"), 0)
          << run.Stderr;
    }
    scriptrun::ScriptRun run;
    run.WriteFile("welt.map", model::EncodeMap(w));
    // A change first, so that the editor asks.
    EXPECT_EQ(run.Run(std::string("type 4\nline welt.map\nclick 620 300\ntype c\nclick ") +
                      HexPoint(w, Modes[2].Start, 1, 1, 1) + "\n" + question +
                      "type A\nclose\nmove 600 200\nscreenshot asked.png\ntype j\n"),
              0)
        << run.Stderr;
    EXPECT_EQ(e2e::LineDiffers(TwoRows("Nicht gespeichert.", "Beenden? (j/n)"),
                               screens::ReadPng(run.Path("asked.png"))),
              "");
  }
}

// Closing the window while "Verlassen?" waits asks "Beenden?" instead.
TEST(CloseRequest, IsTakenWhileTheExitQuestionWaits) {
  const model::World w = PlacesWorld();
  scriptrun::ScriptRun run;
  run.WriteFile("welt.map", model::EncodeMap(w));
  EXPECT_EQ(
      run.Run(std::string("type 3\nline welt.map\nclick ") + HexPoint(w, Modes[1].Start, 1, 1, 1) +
              "\ntype x\nclose\nmove 600 200\nscreenshot asked.png\ntype j\n"),
      0)
      << run.Stderr;
  EXPECT_EQ(e2e::LineDiffers(TwoRows("Nicht gespeichert.", "Beenden? (j/n)"),
                             screens::ReadPng(run.Path("asked.png"))),
            "");
}

}  // namespace
