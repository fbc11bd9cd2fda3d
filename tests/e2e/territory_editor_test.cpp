// The territory editor, driven through the real program: choosing empire
// identifiers, painting owners of land hexes and their places, saving, and
// leaving without saving.  The saved files are read back field by field.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "geometry/hex_layout.h"
#include "graph/graph.h"
#include "model/map_image.h"
#include "model/world.h"
#include "modes/navigation.h"
#include "platform/cp437.h"
#include "render/map_window.h"
#include "render/screens.h"
#include "render/small_hex.h"
#include "shell/graphics.h"
#include "support/coordinate_line.h"
#include "support/hex_point.h"
#include "support/map_fixture.h"
#include "support/screenshot.h"
#include "support/script_run.h"

namespace {

using modes::MapView;

// Land everywhere but for a few sea hexes, some owners, some places.
model::World LocalsWorld(uint8_t x = 8, uint8_t y = 6) {
  model::World w = fixture::BlankWorld(x, y);
  for (auto& block : w.Map)
    for (auto& h : block.Map) h.Terrain = 0x22;
  model::Cell(w, 1, 1, 2) = {0x00, 0, 0, 0, 0, 'Q'};       // water with an owner
  model::Cell(w, 1, 1, 3).Terrain = 0x01;                  // pack ice
  model::Cell(w, 2, 1, 5).Terrain = 0x32;                  // lowland laid waste
  model::Cell(w, 3, 2, 20).Orte = model::OrteWord(17, 3);  // a castle and a silver mine
  model::Cell(w, 1, 2, 48).Orte = 5;                       // a town
  model::Cell(w, 4, 3, 30) = {0x42, 1000, 1, 2, 4, 'D'};
  w.Orte[17] = {1, 'B', "Eichenburg", 3, 2, 20};
  w.Orte[5] = {2, 'C', "Seestadt", 1, 2, 48};
  w.Orte[1000] = {6, 'D', "Alte Mauern", 4, 3, 30};
  return w;
}

using testing_support::HexPoint;

const char* const Box = "click 620 300";
const char* const SaveButton = "click 610 400";

// Runs the territory editor on welt.map through the script lines, which end
// with leaving the mode, then ends the program.
struct LocalsRun {
  scriptrun::ScriptRun Run;
  std::vector<uint8_t> Original;

  explicit LocalsRun(const model::World& w) : Original(model::EncodeMap(w)) {
    Run.WriteFile("welt.map", Original);
  }
  int Go(const std::string& lines) {
    return Run.Run("type 4\nline welt.map\n" + lines + "\ntype q\ntype 9\n");
  }
  std::vector<uint8_t> Saved() const { return Run.ReadBytes("welt.map"); }
};

TEST(TerritoryEditor, PaintsLandAndPlacesButNotSea) {
  model::World w = LocalsWorld();
  const MapView v;
  LocalsRun run(w);
  ASSERT_EQ(run.Go(std::string(Box) + "\ntype a\n" +             // lower case is taken as "A"
                   "click " + HexPoint(w, v, 1, 1, 1) + "\n" +   // land
                   "click " + HexPoint(w, v, 1, 1, 2) + "\n" +   // water: unchanged
                   "click " + HexPoint(w, v, 1, 1, 3) + "\n" +   // pack ice: unchanged
                   "click " + HexPoint(w, v, 2, 1, 5) + "\n" +   // waste land
                   "click " + HexPoint(w, v, 3, 2, 20) + "\n" +  // place and mine
                   Box + "\nkey Space\n" +                       // the blank: no owner
                   "click " + HexPoint(w, v, 4, 3, 30) + "\n" +  //
                   Box + "\ntype x\n" +                          // "x" does not leave
                   "click " + HexPoint(w, v, 1, 2, 48) + "\n" +  //
                   SaveButton + "\ntype X"),
            0)
      << run.Run.Stderr;
  model::Cell(w, 1, 1, 1).Besitzer = 'A';
  model::Cell(w, 2, 1, 5).Besitzer = 'A';
  model::Cell(w, 3, 2, 20).Besitzer = 'A';
  w.Orte[17].Besitzer = 'A';
  model::Cell(w, 4, 3, 30).Besitzer = ' ';
  w.Orte[1000].Besitzer = ' ';
  model::Cell(w, 1, 2, 48).Besitzer = 'X';
  w.Orte[5].Besitzer = 'X';
  EXPECT_EQ(fixture::FirstDifference(model::EncodeMap(w), run.Saved()), "");
}

TEST(TerritoryEditor, OnlyBlanksAndLettersBecomeTheIdentifier) {
  model::World w = LocalsWorld();
  const MapView v;
  LocalsRun run(w);
  // Each refused key leaves "K"; the second byte of an extended key then
  // reaches the loop as a key of its own (";" and "H" do nothing there).
  std::string script = std::string(Box) + "\ntype k\n";
  for (const char* refused : {"type 5", "type ä", "type .", "key F1", "key Up", "key Enter"})
    script += std::string(Box) + "\n" + refused + "\n";
  script += "click " + HexPoint(w, v, 1, 1, 1) + "\n" + SaveButton + "\ntype X";
  ASSERT_EQ(run.Go(script), 0) << run.Run.Stderr;
  model::Cell(w, 1, 1, 1).Besitzer = 'K';
  EXPECT_EQ(fixture::FirstDifference(model::EncodeMap(w), run.Saved()), "");
}

// The loop reads a key without a character in two passes; a click on the
// box right after it must wait for the scan code, which would otherwise be
// taken as the identifier ("H" for Up).
TEST(TerritoryEditor, AClickAfterAKeyWithoutACharacterWaitsForItsScanCode) {
  model::World w = LocalsWorld();
  const MapView v;
  LocalsRun run(w);
  ASSERT_EQ(run.Go("key Up\n" + std::string(Box) + "\ntype b\nclick " + HexPoint(w, v, 1, 1, 1) +
                   "\n" + SaveButton + "\ntype X"),
            0)
      << run.Run.Stderr;
  model::Cell(w, 1, 1, 1).Besitzer = 'B';
  EXPECT_EQ(fixture::FirstDifference(model::EncodeMap(w), run.Saved()), "");
}

TEST(TerritoryEditor, PaintsOnlyTheHexUnderTheRelease) {
  model::World w = LocalsWorld();
  const MapView v;
  LocalsRun run(w);
  ASSERT_EQ(run.Go(std::string(Box) + "\ntype m\n" + "drag " + HexPoint(w, v, 1, 1, 1) + " " +
                   HexPoint(w, v, 2, 2, 30) + "\n" + SaveButton + "\ntype X"),
            0)
      << run.Run.Stderr;
  model::Cell(w, 2, 2, 30).Besitzer = 'M';
  EXPECT_EQ(fixture::FirstDifference(model::EncodeMap(w), run.Saved()), "");
}

// Scrolling and zooming move the hit test with the view; the coordinates it
// gives are wrapped into the world.
TEST(TerritoryEditor, PaintsWhereTheViewShowsAfterScrollAndZoom) {
  model::World w = LocalsWorld();
  const MapView scrolled{4, 8, 6};
  const MapView zoomed{7, 8, 6};
  LocalsRun run(w);
  ASSERT_EQ(run.Go(std::string(Box) + "\ntype s\ntype 7\n" +                       // view (8, 6)
                   "click " + HexPoint(w, scrolled, 1, 1, 10) + "\n" +             // wrapped
                   "click " + HexPoint(w, scrolled, 8, 6, 1) + "\n" +              // the origin
                   "click 635 355\n" +                                             // zoom step 7
                   "click " + HexPoint(w, zoomed, 8, 6, 24) + "\n" + "type -\n" +  //
                   "click " + HexPoint(w, MapView{6, 8, 6}, 8, 6, 47) + "\n" +     //
                   SaveButton + "\ntype X"),
            0)
      << run.Run.Stderr;
  for (int n : {1, 24, 47}) model::Cell(w, 8, 6, n).Besitzer = 'S';
  model::Cell(w, 1, 1, 10).Besitzer = 'S';
  EXPECT_EQ(fixture::FirstDifference(model::EncodeMap(w), run.Saved()), "");
}

// With changes not saved every way out asks first (exit_question_test.cpp
// has the question); "j" leaves without saving.
TEST(TerritoryEditor, LeavesWithoutSaving) {
  const model::World w = LocalsWorld();
  const std::string paint =
      std::string(Box) + "\ntype z\nclick " + HexPoint(w, MapView{}, 1, 1, 1) + "\n";
  for (const char* way :
       {"type X", "type x", "key #0\nkey #88", "click 610 440", "click 585 425", "click 635 455",
        // The first byte goes to the identifier box, the
        // second, 120, reads as "x" in the loop.
        "click 620 300\nkey #0\nkey #120"}) {
    LocalsRun run(w);
    EXPECT_EQ(run.Go(paint + way + "\nmove 0 0\ntype j"), 0) << way << ": " << run.Run.Stderr;
    EXPECT_EQ(run.Saved(), run.Original) << way;
  }
}

TEST(TerritoryEditor, SaveLeavesTheModeRunning) {
  model::World w = LocalsWorld();
  const MapView v;
  LocalsRun run(w);
  ASSERT_EQ(run.Go(std::string(Box) + "\ntype e\n" + SaveButton + "\n" +  //
                   "click " + HexPoint(w, v, 1, 1, 1) + "\n" + "type X\ntype j"),
            0)
      << run.Run.Stderr;
  // Saved before the paint; the paint after it stays in memory only.
  EXPECT_EQ(run.Saved(), run.Original);
}

// The screen: the identifier box and the prompt, the coordinate line centred,
// the painted hex redrawn with its new owner.
TEST(TerritoryEditor, ShowsTheIdentifierTheCoordinatesAndThePaintedHex) {
  const model::World before = LocalsWorld();
  const MapView v;
  LocalsRun run(before);
  ASSERT_EQ(run.Go(std::string(Box) + "\nscreenshot prompt.png\ntype r\n" + "click " +
                   HexPoint(before, v, 3, 2, 20) + "\nscreenshot painted.png\n" + "click " +
                   HexPoint(before, v, 1, 1, 2) + "\nscreenshot sea.png\ntype X\ntype j"),
            0)
      << run.Run.Stderr;

  shell::InitGraphics();
  render::InitLocalsScreen(before, v.Size(), {.Reichskennungen = true});
  graph::SetColor(15);
  graph::SetTextStyle(graph::SmallFont, graph::HorizDir, 5);
  graph::SetTextJustify(graph::CenterText, graph::CenterText);
  graph::OutTextXY(560, 330, "Neue Reichskennung :"_cp);
  EXPECT_EQ(screens::FirstDifference(screens::CurrentScreen(),
                                     screens::ReadPng(run.Run.Path("prompt.png"))),
            "");

  graph::SetFillColor(0);
  graph::Bar(480, 320, 640, 340);
  graph::SetFillColor(8);
  graph::Bar(605, 285, 635, 315);
  graph::SetColor(7);
  graph::SetLineStyle(graph::SolidLn, 0, graph::ThickWidth);
  graph::Rectangle(605, 285, 635, 315);
  graph::SetLineStyle(graph::SolidLn, 0, graph::NormWidth);
  graph::SetColor(15);
  graph::SetTextStyle(graph::TriplexFont, graph::HorizDir, 1);
  graph::OutTextXY(620, 297, "R");
  graph::OutTextXY(560, 80, " 3/ 2:20");
  model::World after = before;
  model::Cell(after, 3, 2, 20).Besitzer = 'R';
  render::DrawSingleHex(after, v.Size(), 1, 1, 3, 2, 20, {.Reichskennungen = true});
  render::DrawRaster(after, v.Size());
  const screens::Image painted = screens::CurrentScreen();
  EXPECT_EQ(screens::FirstDifference(painted, screens::ReadPng(run.Run.Path("painted.png"))), "");

  // On sea only the coordinate line changes: it says why nothing did.
  graph::SetFillColor(0);
  graph::Bar(480, 70, 640, 95);
  graph::SetColor(15);
  graph::SetTextStyle(graph::TriplexFont, graph::HorizDir, 1);
  graph::SetTextJustify(graph::CenterText, graph::CenterText);
  graph::OutTextXY(560, 80, "Nicht auf Meer!");
  EXPECT_EQ(
      screens::FirstDifference(screens::CurrentScreen(), screens::ReadPng(run.Run.Path("sea.png"))),
      "");
}

// Files the run writes are limited in size, so that the map's save fails
// while the screenshots still fit.  Inherited by the program's process.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
    oldHandler_ = signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit saved_{};
  sighandler_t oldHandler_;
};

TEST(TerritoryEditor, AFailedSaveKeepsTheFileTheModeAndTheChanges) {
  // The largest world: its file is far larger than a screenshot.
  const model::World w = LocalsWorld(42, 27);
  const MapView v;
  LocalsRun run(w);
  {
    FileSizeLimit limit(200'000);
    ASSERT_EQ(run.Go(std::string(Box) + "\ntype f\n" + "click " + HexPoint(w, v, 1, 1, 1) + "\n" +
                     SaveButton + "\nscreenshot failed.png\n" + "click " + HexPoint(w, v, 2, 1, 7) +
                     "\nscreenshot after.png\n" + "type 8\ntype 2\nscreenshot redrawn.png\n" +
                     "type X\ntype j"),
              0)
        << run.Run.Stderr;
  }
  EXPECT_EQ(run.Saved(), run.Original);
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(run.Run.Dir()))
    files.push_back(entry.path().filename().string());
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files,
            (std::vector<std::string>{"after.png", "failed.png", "redrawn.png", "welt.map"}));

  // The coordinate line says so; the next click writes over it.
  const screens::Image failed = screens::ReadPng(run.Run.Path("failed.png"));
  const screens::Image after = screens::ReadPng(run.Run.Path("after.png"));
  shell::InitGraphics();
  graph::SetColor(15);
  graph::SetTextStyle(graph::TriplexFont, graph::HorizDir, 1);
  graph::SetTextJustify(graph::CenterText, graph::CenterText);
  graph::OutTextXY(560, 80, "Nicht gespeichert!"_cp);
  EXPECT_EQ(e2e::LineDiffers(screens::CurrentScreen(), failed), "");
  shell::InitGraphics();
  graph::SetColor(15);
  graph::SetTextStyle(graph::TriplexFont, graph::HorizDir, 1);
  graph::SetTextJustify(graph::CenterText, graph::CenterText);
  graph::OutTextXY(560, 80, " 2/ 1: 7");
  EXPECT_EQ(e2e::LineDiffers(screens::CurrentScreen(), after), "");

  // Scrolled away and back, the map is drawn from memory: both hexes painted.
  model::World painted = w;
  model::Cell(painted, 1, 1, 1).Besitzer = 'F';
  model::Cell(painted, 2, 1, 7).Besitzer = 'F';
  shell::InitGraphics();
  graph::SetTextJustify(graph::CenterText, graph::CenterText);
  render::DrawMapWindow(painted, v.Size(), 1, 1, {.Reichskennungen = true});
  EXPECT_EQ(
      screens::FirstDifference(screens::CurrentScreen(),
                               screens::ReadPng(run.Run.Path("redrawn.png")), 10, 10, 469, 469),
      "");
}

TEST(TerritoryEditor, AMissingFileReturnsToTheMenu) {
  scriptrun::ScriptRun run;
  ASSERT_EQ(run.Run("type 4\nline fehlt.map\ntype 9\n"), 0) << run.Stderr;
  EXPECT_FALSE(run.Exists("fehlt.map"));
}

}  // namespace
