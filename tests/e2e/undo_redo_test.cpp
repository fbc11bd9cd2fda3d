// Undo and redo through the real program: Ctrl+Z and Ctrl+Y in the terrain
// editor and the player-map generator, read back from the files the runs
// save.  The territory editor's undo is tried with its owner tools.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/editor_session.h"
#include "model/map_image.h"
#include "model/terrain_catalogue.h"
#include "rules/flood.h"
#include "rules/terrain_edits.h"
#include "support/map_fixture.h"
#include "support/script_run.h"

namespace {

using editor_e2e::EditorSession;
using editor_e2e::ExpectSameWorld;

constexpr uint8_t Tiefland = 0x22, Hochland = 0x42, Wasser = 0x00;

// Lowland with a lake, a castle with its mine, a road between two hexes.
model::World EditWorld() {
  model::World w = fixture::BlankWorld(6, 4, Tiefland);
  for (int gh = 1; gh <= 48; ++gh) model::Cell(w, 4, 3, gh).Terrain = Wasser;
  model::Cell(w, 2, 2, 20).Orte = model::OrteWord(17, 3);
  w.Orte[17] = {1, 'B', "Eichenburg", 2, 2, 20};
  model::Cell(w, 2, 2, 21).Strassen = 0x01;
  return w;
}

// Four steps of the terrain editor, then a save: a click over the castle, a
// fill of the lake, a town with its name, a wall.
void FourSteps(EditorSession& s) {
  s.SelectTerrain(Hochland);
  s.ClickHex({2, 2, 20});
  s.Add("type F");
  s.ClickHex({4, 3, 25});  // its release is a click too, changing nothing
  s.Select(model::CatPlace, 2);
  s.ClickHex({1, 1, 5});
  s.Type("Furt");
  s.Enter();
  s.Select(model::CatWall, 1);
  s.ClickSide({1, 1, 6}, 2);
  s.Save();
}

// The world after each of the four steps, the town under the number the
// run gave it.
std::vector<model::World> StatesOfFourSteps(uint16_t town) {
  model::World w = EditWorld();
  std::vector<model::World> states{w};
  rules::PaintTerrain(w, {2, 2, 20}, Hochland);
  states.push_back(w);
  rules::FloodTerrain(w, {4, 3, 25}, Hochland);
  states.push_back(w);
  model::Cell(w, 1, 1, 5).Orte = town;
  w.Orte[town] = {2, ' ', "Furt", 1, 1, 5};
  states.push_back(w);
  model::Cell(w, 1, 1, 6).Waelle = 1 << 2;
  states.push_back(w);
  return states;
}

TEST(UndoRedo, TheTerrainEditorTakesBackEachStepAndRepeatsIt) {
  EditorSession first(EditWorld());
  FourSteps(first);
  const model::World done = first.Finish();
  const uint16_t town = model::PlaceNumber(model::Cell(done, 1, 1, 5).Orte);
  ASSERT_NE(town, 0);
  const std::vector<model::World> states = StatesOfFourSteps(town);
  ExpectSameWorld(states[4], done);

  // Undos and redos after the save, and the state the file then holds.
  struct Case {
    int Undos, Redos, State;
  };
  for (const Case& c : {Case{1, 0, 3}, Case{2, 0, 2}, Case{4, 0, 0}, Case{6, 0, 0}, Case{4, 2, 2},
                        Case{3, 3, 4}, Case{1, 5, 4}}) {
    SCOPED_TRACE(testing::Message() << c.Undos << " undos, " << c.Redos << " redos");
    EditorSession s(EditWorld());
    FourSteps(s);
    for (int i = 0; i < c.Undos; ++i) s.Add("key #26");
    for (int i = 0; i < c.Redos; ++i) s.Add("key #25");
    s.Save();
    ExpectSameWorld(states[c.State], s.Finish());
  }
}

TEST(UndoRedo, ANewStepEndsWhatCouldBeRedone) {
  EditorSession s(EditWorld());
  FourSteps(s);
  s.Add("key #26");
  s.Add("key #26");
  s.SelectTerrain(Wasser);
  s.ClickHex({1, 1, 1});
  s.Add("key #25");  // nothing to redo
  s.Save();
  model::World expected = StatesOfFourSteps(1)[2];
  rules::PaintTerrain(expected, {1, 1, 1}, Wasser);
  ExpectSameWorld(expected, s.Finish());
}

TEST(UndoRedo, AToggleOfThePlayerMapComesBackWithItsBit) {
  // The same session with toggles undone, or undone and redone, writes the
  // files of the session without them, or with them.
  const model::World w = EditWorld();
  auto run = [&](const std::string& steps, scriptrun::ScriptRun& r) {
    r.WriteFile("welt.map", model::EncodeMap(w));
    EXPECT_EQ(r.Run("type 5\nline welt.map\nline B\nline spieler.map\nline\nline sicht.dat\n" +
                    steps + "click 610 400\nmove 600 200\ntype x\ntype 9\n"),
              0)
        << r.Stderr;
  };
  scriptrun::ScriptRun none, once, undone, redone;
  run("", none);
  run("click 100 100\n", once);
  run("click 100 100\nclick 200 200\nkey #26\nkey #26\n", undone);
  run("click 100 100\nclick 200 200\nkey #26\nkey #26\nkey #25\n", redone);
  EXPECT_NE(none.ReadBytes("sicht.dat"), once.ReadBytes("sicht.dat"));
  for (const char* file : {"spieler.map", "sicht.dat"}) {
    EXPECT_EQ(undone.ReadBytes(file), none.ReadBytes(file)) << file;
    EXPECT_EQ(redone.ReadBytes(file), once.ReadBytes(file)) << file;
  }
}

}  // namespace
