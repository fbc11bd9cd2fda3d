// The line and fill tools of the territory editor through the real program:
// "L" and "F" paint the current identifier along a line and over the land
// of one owner, each one step that Ctrl+Z takes back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/hex_layout.h"
#include "model/map_image.h"
#include "model/world.h"
#include "modes/line_tool.h"
#include "modes/navigation.h"
#include "rules/flood.h"
#include "rules/terrain_edits.h"
#include "support/hex_point.h"
#include "support/map_fixture.h"
#include "support/script_run.h"

namespace {

using model::HexRef;
using modes::MapView;

// Land of owners A and B in bands of great-hex columns, a sea column, a
// place of A's.
model::World OwnerWorld() {
  model::World w = fixture::BlankWorld(8, 6);
  for (int gx = 1; gx <= 8; ++gx)
    for (int gy = 1; gy <= 6; ++gy)
      for (int gh = 1; gh <= 48; ++gh) {
        model::HexFeld& h = model::Cell(w, gx, gy, gh);
        h.Terrain = gx == 5 ? 0x00 : 0x22;
        h.Besitzer = gx <= 2 || gx >= 7 ? 'A' : 'B';
      }
  model::Cell(w, 2, 3, 10).Orte = model::OrteWord(5, 0);
  w.Orte[5] = {2, 'A', "Seestadt", 2, 3, 10};
  return w;
}

geometry::Point Centre(const model::World& w, const model::HexRef& h) {
  return testing_support::HexCentre(w, MapView{}, h.GX, h.GY, h.GH);
}

std::string At(const geometry::Point& p) {
  return std::to_string(p.X) + " " + std::to_string(p.Y);
}

// Identifier C, a fill from A's land, a line across the columns; then as
// many undos as asked, a save, and the world the file holds.
model::World SavedAfter(int undos) {
  const model::World w = OwnerWorld();
  scriptrun::ScriptRun run;
  run.WriteFile("welt.map", model::EncodeMap(w));
  const geometry::Point from = Centre(w, {1, 2, 1}), to = Centre(w, {3, 3, 24});
  std::string script = "type 4\nline welt.map\nclick 620 300\ntype c\n";
  script += "type F\nclick " + At(Centre(w, {1, 1, 30})) + "\n";
  script += "type L\nmove " + At(from) + "\npress\n";
  for (int i = 0; i < 3; ++i) script += "move " + At(from) + "\n";
  for (int i = 0; i < 2; ++i) script += "move " + At(to) + "\n";
  script += "release\nmove 600 200\n";
  for (int i = 0; i < undos; ++i) script += "key #26\n";
  script += "click 610 400\nmove 600 200\ntype x\ntype 9\n";
  EXPECT_EQ(run.Run(script), 0) << run.Stderr;
  model::World saved;
  std::string reason;
  EXPECT_TRUE(model::DecodeMap(run.ReadBytes("welt.map"), saved, reason)) << reason;
  return saved;
}

TEST(OwnerTools, FillAndLinePaintTheIdentifierAndUndoStepByStep) {
  model::World expected = OwnerWorld();
  std::vector<model::World> states{expected};
  // The fill: A's land on both sides of the wrap-around edge, and its place.
  rules::FloodOwner(expected, {1, 1, 30}, 'C');
  states.push_back(expected);
  // The line: every land small hex under the samples, the sea column kept.
  const geometry::Point from = Centre(expected, {1, 2, 1}), to = Centre(expected, {3, 3, 24});
  modes::PaintLine(expected, MapView{}, from.X, from.Y, to.X, to.Y,
                   [&](const model::HexRef& h) { rules::SetOwner(expected, h, 'C'); });
  ASSERT_FALSE(expected == states.back());
  states.push_back(expected);
  // The release of the line's press is a click on its last hex, which is C's already.

  for (int undos : {0, 1, 2}) {
    SCOPED_TRACE(testing::Message() << undos << " undos");
    const model::World saved = SavedAfter(undos);
    EXPECT_EQ(
        fixture::FirstDifference(model::EncodeMap(states[2 - undos]), model::EncodeMap(saved)), "");
  }
  // What the fill reached, counted by itself: both bands of A, and the place.
  int painted = 0;
  for (int gx = 1; gx <= 8; ++gx)
    for (int gy = 1; gy <= 6; ++gy)
      for (int gh = 1; gh <= 48; ++gh)
        painted += model::Cell(states[1], gx, gy, gh).Besitzer == 'C';
  EXPECT_EQ(painted, 4 * 6 * 48);
  EXPECT_EQ(states[1].Orte[5].Besitzer, 'C');
}

}  // namespace
