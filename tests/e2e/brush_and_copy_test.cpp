// The wider brush of both editors and the region copy of the terrain
// editor through the real program: "P" steps the radius, a click or a drag
// paints every small hex within it; "K", "T", "B" copy, "E" and "R" paste;
// each one step that Ctrl+Z takes back to the byte.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/editor_session.h"
#include "geometry/hex_grid.h"
#include "model/map_image.h"
#include "modes/notices.h"
#include "platform/machine.h"
#include "rules/region_copy.h"
#include "rules/terrain_edits.h"
#include "support/coordinate_line.h"
#include "support/hex_point.h"
#include "support/map_fixture.h"
#include "support/script_run.h"
#include "support/world_hexes.h"

namespace {

using editor_e2e::EditorSession;
using editor_e2e::ExpectSameWorld;
using model::HexRef;

constexpr uint8_t Wasser = 0x00, Tiefland = 0x22, Hochland = 0x42;

// Lowland of A with a sea in great hex 1/2 and a walled town of B's.
model::World Land() {
  model::World w = fixture::BlankWorld(6, 4, Tiefland);
  for (const HexRef& h : fixture::AllHexes(w)) {
    model::HexFeld& c = model::Cell(w, h.GX, h.GY, h.GH);
    if (h.GX == 1 && h.GY == 2) c.Terrain = Wasser;
    c.Besitzer = 'A';
  }
  model::Cell(w, 2, 2, 24) = {Tiefland, model::OrteWord(9, 2), 0x3F, 0x01, 0, 'B'};
  model::Cell(w, 2, 2, 23).Strassen = 0x10;  // the road's other end
  w.Orte[9] = {2, 'B', "Wallstadt", 2, 2, 24};
  return w;
}

TEST(Brush, AClickOfTheTerrainEditorPaintsWithinTheRadius) {
  for (bool undo : {false, true}) {
    SCOPED_TRACE(undo ? "undone" : "painted");
    const model::World w = Land();
    EditorSession s(w);
    s.SelectTerrain(Hochland);
    s.Type("p");
    s.Type("p");  // radius 2
    s.ClickHex({2, 2, 23});
    if (undo) s.Add("key #26");
    s.Save();
    model::World expected = w;
    if (!undo)
      for (const HexRef& h : fixture::HexesWithin(w, {2, 2, 23}, 2))
        rules::PaintTerrain(expected, h, Hochland);
    ExpectSameWorld(expected, s.Finish());
  }
}

TEST(Brush, ADragIsOneStepOfUndo) {
  const model::World w = Land();
  EditorSession s(w);
  s.SelectTerrain(Hochland);
  s.Type("p");  // radius 1
  s.Drag(s.Centre({2, 1, 20}), s.Centre({3, 2, 20}));
  s.Add("move 600 200");
  s.Save();
  s.Add("key #26");
  s.Add("click 610 400");
  const model::World undone = s.Finish();
  ExpectSameWorld(w, undone);
}

TEST(Brush, ADragPaintsTheRadiusAtEverySmallHexItCrosses) {
  const model::World w = Land();
  EditorSession s(w);
  s.SelectTerrain(Hochland);
  s.Type("p");
  s.Drag(s.Centre({2, 1, 20}), s.Centre({3, 2, 20}));
  s.Add("move 600 200");
  s.Save();
  const model::World saved = s.Finish();
  for (const HexRef& end : {HexRef{2, 1, 20}, HexRef{3, 2, 20}})
    for (const HexRef& h : fixture::HexesWithin(w, end, 1))
      EXPECT_EQ(model::Cell(saved, h.GX, h.GY, h.GH).Terrain, Hochland)
          << int(h.GX) << "/" << int(h.GY) << ":" << int(h.GH);
}

TEST(Brush, TheTerritoryEditorPaintsTheLandWithinTheRadiusAndItsPlaces) {
  const model::World w = Land();
  scriptrun::ScriptRun run;
  run.WriteFile("welt.map", model::EncodeMap(w));
  const modes::MapView v{4, 1, 1, {.Reichskennungen = true}};
  // On the coast: some of its neighbours are sea.
  ASSERT_EQ(run.Run("type 4\nline welt.map\nclick 620 300\ntype c\ntype p\ntype p\nclick " +
                    testing_support::HexPoint(w, v, 2, 2, 23) +
                    "\nclick 610 400\nmove 600 200\ntype x\ntype 9\n"),
            0)
      << run.Stderr;
  model::World saved;
  std::string reason;
  ASSERT_TRUE(model::DecodeMap(run.ReadBytes("welt.map"), saved, reason)) << reason;
  model::World expected = w;
  for (const HexRef& h : fixture::HexesWithin(w, {2, 2, 23}, 2)) rules::SetOwner(expected, h, 'C');
  ExpectSameWorld(expected, saved);
  EXPECT_EQ(saved.Orte[9].Besitzer, 'C');
}

// The same paste in the test, with the program's random numbers as a script
// starts them, so that the places get the numbers the program draws.
void Paste(model::World& w, const rules::Region& r, const HexRef& at, bool withOwners) {
  ASSERT_EQ(rules::PasteRegion(w, r, at, withOwners), rules::PasteResult::Pasted);
}

TEST(RegionCopy, CopiesARectangleAndPastesItWithAndWithoutOwners) {
  for (bool undo : {false, true}) {
    SCOPED_TRACE(undo ? "undone" : "pasted");
    const model::World w = Land();
    EditorSession s(w);
    const geometry::GridPoint a = geometry::GridPosition(2, 2, 16);
    const HexRef corner = geometry::SmallHexAtGrid(w, a + geometry::GridPoint{9, 5});
    s.Type("k");
    s.ClickHex({2, 2, 16});
    s.ClickHex(corner);
    s.Add("move 600 200");
    s.TakeScreenshot("copied.png");
    s.Type("e");
    s.ClickHex({3, 3, 5});
    s.Type("r");
    s.ClickHex({2, 1, 44});
    if (undo) s.Add("key #26\nkey #26");
    s.Save();
    const model::World saved = s.Finish();
    model::World expected = w;
    if (!undo) {
      platform::SeedRandom(platform::StartingSeed);
      const rules::Region r = rules::CopyRectangle(w, a, a + geometry::GridPoint{9, 5});
      ASSERT_EQ(r.Hexes.size(), 30u);
      Paste(expected, r, {3, 3, 5}, false);
      Paste(expected, r, {2, 1, 44}, true);
      EXPECT_EQ(e2e::LineDiffers(
                    e2e::CoordinateLine(graph::SmallFont, 4, {{75, "Kopiert:"}, {88, "30 Felder"}}),
                    s.Shot("copied.png")),
                "");
    }
    ExpectSameWorld(expected, saved);
  }
}

TEST(RegionCopy, CopiesTheAreaOfATerrainOrAnOwner) {
  model::World w = Land();
  for (int n = 1; n <= 48; ++n) model::Cell(w, 3, 1, n).Besitzer = 'D';
  EditorSession s(w);
  s.Type("t");
  s.ClickHex({1, 2, 20});  // the sea
  s.Type("e");
  s.ClickHex({4, 3, 1});
  s.Type("b");
  s.ClickHex({3, 1, 20});  // D's land
  s.Type("r");
  s.ClickHex({2, 3, 1});
  s.Save();
  model::World expected = w;
  platform::SeedRandom(platform::StartingSeed);
  Paste(expected, rules::CopyArea(w, {1, 2, 20}, rules::SameTerrain(Wasser)), {4, 3, 1}, false);
  Paste(expected, rules::CopyArea(expected, {3, 1, 20}, rules::SameOwnerLand('D')), {2, 3, 1},
        true);
  ExpectSameWorld(expected, s.Finish());
}

TEST(RegionCopy, APasteWithoutACopySaysSoAndEscGivesUp) {
  const model::World w = Land();
  EditorSession s(w);
  s.Type("e");
  s.Add("move 600 200");
  s.TakeScreenshot("nothing.png");
  s.Type("k");
  s.Add("key Esc");
  s.SelectTerrain(Tiefland);
  s.ClickHex({2, 2, 1});  // the click after Esc is an ordinary one
  s.Save();
  model::World expected = w;
  rules::PaintTerrain(expected, {2, 2, 1}, Tiefland);
  ExpectSameWorld(expected, s.Finish());
  EXPECT_EQ(e2e::LineDiffers(e2e::Notice(modes::notice::NothingCopied), s.Shot("nothing.png")), "");
}

}  // namespace
