// The edit commands and the window make the same changes: random edits
// made once through the editors' screens (a script of clicks, keys and
// names) and once by tarchart edit give the same map file, byte for byte.

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "e2e/editor_session.h"
#include "model/map_image.h"
#include "model/terrain_catalogue.h"
#include "rules/command_words.h"
#include "rules/edit_commands.h"
#include "support/map_fixture.h"

namespace {

using editor_e2e::EditorSession;
using model::HexRef;

constexpr uint8_t Tiefland = 0x22, Wasser = 0x00;

// Lowland of 2 x 2 great hexes, with a bay in great hex 2/2, land of A
// and B and a town of B.
model::World Start() {
  model::World w = fixture::BlankWorld(2, 2, Tiefland);
  for (uint8_t gh = 1; gh <= 14; ++gh) model::Cell(w, 2, 2, gh).Terrain = Wasser;
  for (uint8_t gh = 20; gh <= 30; ++gh) model::Cell(w, 1, 1, gh).Besitzer = 'A';
  for (uint8_t gh = 30; gh <= 48; ++gh) model::Cell(w, 2, 1, gh).Besitzer = 'B';
  model::Cell(w, 2, 1, 40).Orte = model::OrteWord(9, 0);
  w.Orte[9] = {2, 'B', "Alte Stadt", 2, 1, 40};
  return w;
}

// One edit, as a line of the command file and as what the window is given.
struct Edit {
  std::string Line;
  std::function<void(EditorSession&)> InTerrainEditor;  // else in the territory editor
  std::string TerritoryScript;
  bool NewPlace = false;  // at At, its number drawn by the window
  HexRef At;
};

Edit InEditor(std::string line, std::function<void(EditorSession&)> steps) {
  return {std::move(line), std::move(steps), {}, false, {}};
}
Edit InTerritory(std::string line, std::string script) {
  return {std::move(line), {}, std::move(script), false, {}};
}

class Generator {
 public:
  explicit Generator(unsigned seed) : rng_(seed), sim_(Start()) {}

  // An edit the rules accept on the world the edits before have made; a
  // new place's number is left for the window to draw.
  std::vector<Edit> Edits(int count, bool terrainEditor) {
    std::vector<Edit> edits;
    while (static_cast<int>(edits.size()) < count) {
      Edit e = terrainEditor ? TerrainEdit() : TerritoryEdit();
      if (e.Line.empty() || !rules::ApplyEditLine(sim_, e.Line).empty()) continue;
      if (e.NewPlace) created_.push_back(e.At);
      edits.push_back(std::move(e));
    }
    return edits;
  }

 private:
  int Pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
  HexRef AnyHex() {
    return {static_cast<uint8_t>(1 + Pick(2)), static_cast<uint8_t>(1 + Pick(2)),
            static_cast<uint8_t>(1 + Pick(48))};
  }
  bool Created(const HexRef& h) const {
    for (const HexRef& c : created_)
      if (c == h) return true;
    return false;
  }

  Edit TerrainEdit() {
    const HexRef h = AnyHex();
    const std::string pos = rules::PositionText(h);
    const int side = Pick(6);
    const bool hasPlace = model::PlaceNumber(model::Cell(sim_, h.GX, h.GY, h.GH).Orte) != 0;
    switch (Pick(8)) {
      case 0:
      case 1: {
        // A place made here must stay where it is, so that its number can
        // be read back.
        if (Created(h)) return {};
        const uint8_t entry = static_cast<uint8_t>(1 + Pick(22));
        const uint8_t code = model::GetTType(entry);
        return InEditor("terrain " + pos + " " + std::to_string(code), [=](EditorSession& s) {
          s.SelectTerrain(code);
          s.ClickHex(h);
        });
      }
      case 2:
        return InEditor("waste " + pos, [=](EditorSession& s) {
          s.Select(model::CatWaste, 1);
          s.ClickHex(h);
        });
      case 3: {
        const uint8_t kind = static_cast<uint8_t>(1 + Pick(6));
        if (hasPlace)
          return InEditor("kind " + pos + " " + std::to_string(kind), [=](EditorSession& s) {
            s.Select(model::CatPlace, kind);
            s.ClickHex(h);
          });
        const std::string name = Pick(2) ? "Neu Ödburg " + std::to_string(Pick(100)) : "";
        Edit e = InEditor("place " + pos + " " + std::to_string(kind) + " \"" + name + "\"",
                          [=](EditorSession& s) {
                            s.Select(model::CatPlace, kind);
                            s.ClickHex(h);
                            if (!name.empty()) s.Type(name);
                            s.Enter();
                          });
        e.NewPlace = true;
        e.At = h;
        return e;
      }
      case 4: {
        const uint8_t mine = static_cast<uint8_t>(1 + Pick(6));
        return InEditor("mine " + pos + " " + std::to_string(mine), [=](EditorSession& s) {
          s.Select(model::CatMine, mine);
          s.ClickHex(h);
        });
      }
      default: {
        const int category = model::CatWall + Pick(3);
        const char* verbs[] = {"wall", "road", "river"};
        return InEditor(
            std::string(verbs[category - model::CatWall]) + " " + pos + " " + std::to_string(side),
            [=](EditorSession& s) {
              s.Select(category, 1);
              s.ClickSide(h, side);
            });
      }
    }
  }

  Edit TerritoryEdit() {
    const HexRef h = AnyHex();
    const char owner = Pick(4) == 0 ? ' ' : static_cast<char>('A' + Pick(3));
    const std::string letter = owner == ' ' ? "-" : std::string(1, owner);
    const std::string choose =
        std::string("click 620 300\n") + (owner == ' ' ? "key Space\n" : "type " + letter + "\n");
    const geometry::Point p = testing_support::HexCentre(sim_, {}, h.GX, h.GY, h.GH);
    const std::string at = std::to_string(p.X) + " " + std::to_string(p.Y);
    if (Pick(3) == 0)
      return InTerritory("flood " + rules::PositionText(h) + " " + letter,
                         choose + "type F\nclick " + at);
    return InTerritory("owner " + rules::PositionText(h) + " " + letter, choose + "click " + at);
  }

  std::mt19937 rng_;
  model::World sim_;
  std::vector<HexRef> created_;
};

TEST(EditWindowReplay, TheCommandsAndTheWindowSaveTheSameMap) {
  for (unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    Generator g(seed);
    const std::vector<Edit> terrain = g.Edits(40, true);
    const std::vector<Edit> territory = g.Edits(15, false);

    EditorSession s(Start());
    for (const Edit& e : terrain) e.InTerrainEditor(s);
    s.Save();
    s.ClickExit();
    s.Add("type 4\nline welt.map");
    for (const Edit& e : territory) s.Add(e.TerritoryScript);
    s.Add("click 610 400\nmove 600 200\ntype x");
    const model::World window = s.FinishAfterLeaving();
    ASSERT_FALSE(window == Start());

    // The new places get the numbers the window drew.
    std::string file;
    for (const Edit& e : terrain) {
      file += e.Line;
      if (e.NewPlace)
        file += " " + std::to_string(
                          model::PlaceNumber(model::Cell(window, e.At.GX, e.At.GY, e.At.GH).Orte));
      file += "\n";
    }
    for (const Edit& e : territory) file += e.Line + "\n";

    scriptrun::ScriptRun run;
    run.WriteFile("welt.map", model::EncodeMap(Start()));
    run.WriteFile("zug.txt", file);
    ASSERT_EQ(run.RunArguments({"edit", "welt.map", "--commands", "zug.txt", "-o", "neu.map"}), 0)
        << run.Stderr << file;
    EXPECT_EQ(fixture::FirstDifference(model::EncodeMap(window), run.ReadBytes("neu.map")), "")
        << file;
  }
}

}  // namespace
