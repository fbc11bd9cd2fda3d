/*
 * Runs random and fixed edits on a world through a rules::Journal and checks that stepping back
 * and forth gives the exact states again. An edit function changes the world and is handed the
 * journal along with it; Commit then closes what was edited since the last commit into one step,
 * which Undo and Redo move across. The journal tests compare the world with copies or values they
 * expect, and the last test also compares the screen's pixels with a fresh draw. Every edit has to
 * be committed before the next undo, as the tests count steps.
 */
#include "rules/undo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "geometry/hex_layout.h"
#include "model/map_image.h"
#include "modes/line_tool.h"
#include "modes/redraw.h"
#include "modes/undo_step.h"
#include "platform/machine.h"
#include "render/screens.h"
#include "render/small_hex.h"
#include "rules/flood.h"
#include "rules/terrain_edits.h"
#include "shell/graphics.h"
#include "support/map_fixture.h"

namespace modes {
namespace {

// MixedWorld takes its index modulo 6 and Editor draws Next(6), so both depend on these six
// entries. 0x62 has to stay out of the list, because a test below paints it as a code that is sure
// to be new.
constexpr uint8_t Terrains[] = {0x00, 0x01, 0x22, 0x42, 0x88, 0x32};

// A world across four map blocks of a few terrains in patches, with owners,
// places and sides, so that fills stay small and every kind of record moves.
std::unique_ptr<model::World> MixedWorld() {
  auto w = std::make_unique<model::World>(fixture::BlankWorld(16, 10));
  unsigned k = 0;
  for (auto& block : w->Map)
    for (model::HexFeld& h : block.Map) {
      // Runs of five hexes share a terrain, and k / 97 moves the pattern on by one more entry
      // after every 97 hexes: k = 96 gives (19 + 0) % 6 = 1, k = 97 gives (19 + 1) % 6 = 2.
      h.Terrain = Terrains[(k / 5 + k / 97) % 6];
      h.Besitzer = k % 7 == 0 ? ' ' : static_cast<char>('A' + k / 11 % 3);
      h.Waelle = static_cast<uint8_t>(k % 13 == 0 ? 5 : 0);
      h.Strassen = static_cast<uint8_t>(k % 17 == 0 ? 9 : 0);
      h.Fluesse = static_cast<uint8_t>(k % 19 == 0 ? 18 : 0);
      ++k;
    }
  // The cell's word and the record in Orte belong together: 17 is the record's index, and 3, 2, 20
  // in the record name this cell. Change one only with the other.
  model::Cell(*w, 3, 2, 20).Orte = model::OrteWord(17, 3);
  w->Orte[17] = {1, 'B', "Eichenburg", 3, 2, 20};
  return w;
}

// Random edits as the editors make them, each one step of the journal.
class Editor {
 public:
  Editor(model::World& w, rules::Journal& j, uint32_t seed) : w_(w), j_(j), random_(seed) {}

  // Commits even when the edit changed nothing. The journal must then keep no step, which the test
  // relies on when it counts states.
  void RandomStep() {
    const model::HexRef h = RandomHex();
    switch (Next(9)) {
      case 0:
        rules::PaintTerrain(w_, h, Terrains[Next(6)], {}, &j_);
        break;
      case 1:
        rules::SetWasteLand(w_, h, &j_);
        break;
      case 2: {
        uint16_t n = 0;
        // Commit is handed the world itself, so a name written straight into the record after
        // SetPlace still belongs to the step.
        if (rules::SetPlace(w_, h, static_cast<uint8_t>(1 + Next(6)), n, &j_) ==
            rules::PlaceClick::Created)
          w_.Orte[n].Name = "Ort " + std::to_string(n);  // typed in the same step
        break;
      }
      case 3:
        rules::SetMine(w_, h, static_cast<uint8_t>(1 + Next(6)), &j_);
        break;
      case 4: {
        model::HexRef other;
        rules::AddSideFeature(w_, h, Next(6),
                              Next(2) ? rules::SideFeature::Road : rules::SideFeature::River, other,
                              &j_);
        rules::AddWall(w_, h, Next(6), &j_);
        break;
      }
      case 5: {
        // Drawn once, before the line, so that all its hexes get the same terrain. The line is one
        // step because the commit comes only after the switch.
        const uint8_t code = Terrains[Next(6)];
        PaintLine(w_, MapView{}, 10 + Next(450), 10 + Next(450), 10 + Next(450), 10 + Next(450),
                  [&](const model::HexRef& at) { rules::PaintTerrain(w_, at, code, {}, &j_); });
        break;
      }
      case 6:
        rules::FloodTerrain(w_, h, Terrains[Next(6)], {}, &j_);
        break;
      case 7:
        rules::SetOwner(w_, h, static_cast<char>('A' + Next(3)), &j_);
        break;
      default:
        rules::FloodOwner(w_, h, static_cast<char>('A' + Next(3)), {}, &j_);
        break;
    }
    j_.Commit(w_);
  }

 private:
  int Next(int n) { return static_cast<int>(random_() % static_cast<uint32_t>(n)); }
  // Coordinates count from 1. A braced list evaluates from left to right, so the order of the
  // three draws is fixed.
  model::HexRef RandomHex() {
    return {static_cast<uint8_t>(1 + Next(w_.MapXSize)),
            static_cast<uint8_t>(1 + Next(w_.MapYSize)), static_cast<uint8_t>(1 + Next(48))};
  }

  model::World& w_;
  rules::Journal& j_;
  std::mt19937 random_;
};

void ExpectSame(const model::World& expected, const model::World& actual, const std::string& when) {
  EXPECT_EQ(fixture::FirstDifference(model::EncodeMap(expected), model::EncodeMap(actual)), "")
      << when;
}

TEST(Journal, UndoRestoresEveryStateAndRedoRepeatsIt) {
  for (uint32_t seed : {1u, 2u, 3u}) {
    auto w = MixedWorld();
    rules::Journal j;
    Editor editor(*w, j, seed);
    std::vector<model::World> states{*w};
    // 40 states mean 39 steps that changed something, however many calls that takes.
    while (states.size() < 40) {
      editor.RandomStep();
      if (!(*w == states.back())) states.push_back(*w);  // a step that changed nothing is none
    }

    std::vector<model::HexRef> changed;
    for (std::size_t i = states.size() - 1; i > 0; --i) {
      ASSERT_TRUE(j.Undo(*w, changed));
      ExpectSame(states[i - 1], *w,
                 "seed " + std::to_string(seed) + ", back to " + std::to_string(i - 1));
    }
    // The 39 undos have used up every step; one more would mean that an edit without effect had
    // been stored.
    EXPECT_FALSE(j.Undo(*w, changed));
    for (std::size_t i = 1; i < states.size(); ++i) {
      ASSERT_TRUE(j.Redo(*w, changed));
      ExpectSame(states[i], *w, "seed " + std::to_string(seed) + ", again " + std::to_string(i));
    }
    EXPECT_FALSE(j.Redo(*w, changed));

    // A new step after an undo ends what could be redone.
    ASSERT_TRUE(j.Undo(*w, changed));
    rules::PaintTerrain(*w, {1, 1, 1}, 0x62, {}, &j);  // a code no step above paints
    j.Commit(*w);
    EXPECT_FALSE(j.Redo(*w, changed));
    ASSERT_TRUE(j.Undo(*w, changed));
    // The new step was made on the last state but one, so its undo leads to states[38], not to
    // states[39].
    ExpectSame(states[states.size() - 2], *w, "after a new step");
  }
}

TEST(Journal, AStepHoldsOnlyTheRecordsItChanged) {
  // A fill of the whole largest world: one record per small hex.
  auto w = std::make_unique<model::World>(fixture::BlankWorld(42, 27));
  rules::Journal j;
  rules::FloodTerrain(*w, {1, 1, 1}, 0x22, {}, &j);
  j.Commit(*w);
  // That is 54432 records: a blank world is all one terrain, so the fill from {1, 1, 1} reaches
  // every hex.
  EXPECT_EQ(j.Records(), 42u * 27u * 48u);

  // What changes back within the step, or does not change, is no record.
  rules::PaintTerrain(*w, {5, 5, 5}, 0x42, {}, &j);
  rules::PaintTerrain(*w, {5, 5, 5}, 0x22, {}, &j);
  rules::SetWasteLand(*w, {2, 2, 2}, &j);
  model::Cell(*w, 2, 2, 2).Terrain = 0x22;  // as if the mark had never been set
  j.Commit(*w);
  EXPECT_EQ(j.Records(), 42u * 27u * 48u);

  std::vector<model::HexRef> changed;
  ASSERT_TRUE(j.Undo(*w, changed));
  EXPECT_EQ(changed.size(), 42u * 27u * 48u);
  EXPECT_EQ(model::Cell(*w, 42, 27, 48).Terrain, 0x00);
  // The second commit left no step, so the single undo above already took back the fill.
  EXPECT_FALSE(j.Undo(*w, changed));
}

TEST(Journal, UnsavedFollowsTheStateThatWasSaved) {
  auto w = MixedWorld();
  model::Cell(*w, 2, 2, 2).Terrain = 0x22;
  rules::Journal j;
  // MixedWorld hands out only ' ', 'A', 'B' and 'C' as owners, so 'Q' and 'R' are real changes and
  // each call makes a step.
  auto step = [&](char owner) {
    rules::SetOwner(*w, {2, 2, 2}, owner, &j);
    j.Commit(*w);
  };
  std::vector<model::HexRef> changed;
  EXPECT_FALSE(j.Unsaved());
  step('Q');
  EXPECT_TRUE(j.Unsaved());
  j.MarkSaved();
  EXPECT_FALSE(j.Unsaved());
  j.Undo(*w, changed);
  EXPECT_TRUE(j.Unsaved());  // the file holds the step undone
  j.Redo(*w, changed);
  EXPECT_FALSE(j.Unsaved());
  j.Undo(*w, changed);
  step('R');  // another way from the same state: the saved one is gone
  j.Undo(*w, changed);
  EXPECT_TRUE(j.Unsaved());
  j.Redo(*w, changed);
  // Saving again makes the state after 'R' the saved one, although the earlier saved state can no
  // longer be reached.
  j.MarkSaved();
  EXPECT_FALSE(j.Unsaved());
}

TEST(UndoStep, TheScreenAfterAnUndoIsAFreshDrawOfTheWorld) {
  auto w = MixedWorld();
  const MapView v;
  rules::Journal j;
  shell::InitGraphics();
  render::InitEditScreen(*w, v.Size(), v.Look);
  const rules::Redraw redraw = RedrawVisible(*w, v);
  rules::PaintTerrain(*w, {2, 2, 30}, 0x88, redraw, &j);
  j.Commit(*w);
  rules::FloodTerrain(*w, {1, 1, 1}, 0x42, redraw, &j);
  j.Commit(*w);
  uint16_t n = 0;
  rules::SetPlace(*w, {3, 2, 21}, 2, n, &j);
  // SetPlace is given no redraw callback, so the hex is drawn by hand to keep the screen level
  // with the world.
  redraw({3, 2, 21});
  j.Commit(*w);
  const model::World before = *w;

  for (int k = 0; k < 3; ++k) UndoStep(*w, v, j, false);
  // Taken before InitEditScreen draws the screen anew, which would paint over the picture UndoStep
  // left.
  const auto undone = platform::TheMachine().Graphics.Pixels;
  render::InitEditScreen(*w, v.Size(), v.Look);
  EXPECT_TRUE(undone == platform::TheMachine().Graphics.Pixels) << "after the undo";

  for (int k = 0; k < 3; ++k) UndoStep(*w, v, j, true);
  ExpectSame(before, *w, "redone");
  const auto redone = platform::TheMachine().Graphics.Pixels;
  render::InitEditScreen(*w, v.Size(), v.Look);
  EXPECT_TRUE(redone == platform::TheMachine().Graphics.Pixels) << "after the redo";
}

}  // namespace
}  // namespace modes
