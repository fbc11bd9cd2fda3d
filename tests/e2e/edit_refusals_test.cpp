// A click of the editors that does nothing says why on the coordinate line,
// in place of the coordinates, until the next click: a tool with no terrain
// chosen, a wall, road or river on or towards sea, a place or mine on sea, a
// line released outside the map, an owner on sea.  The world stays as it was.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "e2e/editor_session.h"
#include "geometry/hex_neighbours.h"
#include "modes/notices.h"
#include "support/coordinate_line.h"
#include "support/hex_point.h"

namespace editor_e2e {
namespace {

constexpr uint8_t Wasser = 0x00, Tiefland = 0x22;
constexpr model::HexRef Sea{2, 2, 20}, Land{3, 2, 20}, Coast{1, 1, 20};
constexpr int Side = geometry::SW;

// Land with one small hex of water, and a land hex whose neighbour on Side
// is water.
model::World CoastWorld() {
  model::World w = fixture::BlankWorld(4, 3, Tiefland);
  At(w, Sea).Terrain = Wasser;
  At(w, rules::Neighbour(w, Coast, Side)).Terrain = Wasser;
  return w;
}

struct Case {
  const char* What;
  std::function<void(EditorSession&)> Steps;
  std::string_view Says;
};

TEST(EditRefusals, EachTerrainEditorRefusalIsSaidUntilTheNextClick) {
  const model::World start = CoastWorld();
  const Case cases[] = {
      {"Line with a place chosen",
       [](EditorSession& s) {
         s.Select(model::CatPlace, 1);
         s.Click({LineX, LineY});
       },
       modes::notice::TerrainOnly},
      {"Fill with a mine chosen",
       [](EditorSession& s) {
         s.Select(model::CatMine, 1);
         s.Click({FillX, FillY});
       },
       modes::notice::TerrainOnly},
      {"L with a wall chosen",
       [](EditorSession& s) {
         s.Select(model::CatWall, 1);
         s.Type("l");
       },
       modes::notice::TerrainOnly},
      {"F with a river chosen",
       [](EditorSession& s) {
         s.Select(model::CatRiver, 1);
         s.Type("F");
       },
       modes::notice::TerrainOnly},
      {"a wall on sea",
       [](EditorSession& s) {
         s.Select(model::CatWall, 1);
         s.ClickSide(Sea, Side);
       },
       modes::notice::OnSea},
      {"a road on sea",
       [](EditorSession& s) {
         s.Select(model::CatRoad, 1);
         s.ClickSide(Sea, Side);
       },
       modes::notice::OnSea},
      {"a road towards sea",
       [](EditorSession& s) {
         s.Select(model::CatRoad, 1);
         s.ClickSide(Coast, Side);
       },
       modes::notice::TowardsSea},
      {"a river towards sea",
       [](EditorSession& s) {
         s.Select(model::CatRiver, 1);
         s.ClickSide(Coast, Side);
       },
       modes::notice::TowardsSea},
      {"a castle on sea",
       [](EditorSession& s) {
         s.Select(model::CatPlace, 1);
         s.ClickHex(Sea);
       },
       modes::notice::OnSea},
      {"a mine on sea",
       [](EditorSession& s) {
         s.Select(model::CatMine, 1);
         s.ClickHex(Sea);
       },
       modes::notice::OnSea},
      {"a line released outside the map",
       [](EditorSession& s) {
         s.SelectTerrain(Wasser);
         s.Type("L");
         s.Drag(s.Centre(Land), {639, 479});
       },
       modes::notice::LineEndOutside},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    EditorSession s(start);
    c.Steps(s);
    s.Add("move 600 200");
    s.TakeScreenshot("said.png");
    s.Click({620, 120});  // a click in the panel keeps it
    s.TakeScreenshot("kept.png");
    s.Click({9, 9});  // a click on the map takes it away, here on no small hex
    s.TakeScreenshot("next.png");
    ExpectSameWorld(start, s.Finish());
    EXPECT_EQ(e2e::LineDiffers(e2e::Notice(c.Says), s.Shot("said.png")), "");
    EXPECT_EQ(e2e::LineDiffers(e2e::Notice(c.Says), s.Shot("kept.png")), "");
    EXPECT_EQ(e2e::LineDiffers(e2e::Notice(""), s.Shot("next.png")), "");
  }
}

TEST(EditRefusals, AnOwnerOnSeaIsSaid) {
  const model::World start = CoastWorld();
  scriptrun::ScriptRun run;
  run.WriteFile("welt.map", model::EncodeMap(start));
  const modes::MapView v{4, 1, 1, {.Reichskennungen = true}};
  ASSERT_EQ(run.Run("type 4\nline welt.map\nclick 620 300\ntype a\nclick " +
                    testing_support::HexPoint(start, v, Sea.GX, Sea.GY, Sea.GH) +
                    "\nmove 600 200\nscreenshot said.png\ntype x\nmove 0 0\ntype 9\n"),
            0)
      << run.Stderr;
  EXPECT_EQ(
      e2e::LineDiffers(e2e::Notice(modes::notice::OnSea), screens::ReadPng(run.Path("said.png"))),
      "");
  EXPECT_EQ(run.ReadBytes("welt.map"), model::EncodeMap(start));
}

}  // namespace
}  // namespace editor_e2e
