#pragma once
// A session of the terrain editor through the real program: a map file
// built by the test, a script of menu keys, clicks and keys that the test
// writes step by step, and the map file and screenshots the run leaves.
//
//   EditorSession s(world);
//   s.Select(model::CatPlace, 1);
//   s.ClickHex({3, 2, 17});
//   s.Type("Burg Eisenwald");
//   s.Save();
//   model::World saved = s.Finish();

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geometry/hex_layout.h"
#include "geometry/hit_test.h"
#include "model/map_image.h"
#include "model/terrain_catalogue.h"
#include "model/world.h"
#include "modes/navigation.h"
#include "platform/cp437.h"
#include "rules/terrain_edits.h"
#include "support/hex_point.h"
#include "support/map_fixture.h"
#include "support/screenshot.h"
#include "support/script_run.h"

namespace editor_e2e {

using model::HexRef;

// Up and down arrows, the tool buttons and the zoom bar of the edit screen.
constexpr int UpArrowX = 620, UpArrowY = 120, DownArrowX = 620, DownArrowY = 170;
constexpr int LineX = 610, LineY = 270, FillX = 610, FillY = 310;
constexpr int SaveX = 610, SaveY = 400, ExitX = 610, ExitY = 440;

// The position of an entry in the ring of 38 that the arrows walk.
inline int RingIndex(int category, int entry) {
  int index = entry - 1;
  for (int k = 0; k < category; ++k) index += model::TPossib[k];
  return index;
}

// The colour numbers of a screenshot the run wrote.
using Screenshot = screens::Image;

class EditorSession {
 public:
  static constexpr const char* MapName = "welt.map";

  explicit EditorSession(const model::World& world) : world_(world) {
    run_.WriteFile(MapName, model::EncodeMap(world));
    script_ = "type 3\nline " + std::string(MapName) + "\n";
  }

  // What the editor shows; the session follows the zoom and scroll it asks.
  const modes::MapView& View() const { return view_; }
  const model::World& World() const { return world_; }
  scriptrun::ScriptRun& Run() { return run_; }

  void Add(const std::string& line) { script_ += line + "\n"; }
  void Type(const std::string& utf8) { Add("type " + utf8); }
  void Enter() { Add("key Enter"); }
  void Click(geometry::Point p) { Add(Words("click", p)); }
  void TakeScreenshot(const std::string& file) { Add("screenshot " + file); }

  // Steps the arrows from the current entry to the wanted one, the short way
  // round the ring.
  void Select(int category, int entry) {
    const int target = RingIndex(category, entry);
    int forward = (target - selected_ + 38) % 38;
    const bool down = forward <= 19;
    for (int i = 0, n = down ? forward : 38 - forward; i < n; ++i) {
      Click(down ? geometry::Point{DownArrowX, DownArrowY} : geometry::Point{UpArrowX, UpArrowY});
    }
    selected_ = target;
  }
  void Select(const model::Selection& s) { Select(s.TSwitch, s.Terrain); }
  void SelectTerrain(uint8_t code) {
    for (uint8_t e = 1; e <= 22; ++e)
      if (model::GetTType(e) == code) return Select(model::CatTerrain, e);
    ADD_FAILURE() << "no terrain with code " << int(code);
  }
  // The arrows pressed without the session choosing the way.
  void ArrowUp() {
    Click({UpArrowX, UpArrowY});
    selected_ = (selected_ + 37) % 38;
  }
  void ArrowDown() {
    Click({DownArrowX, DownArrowY});
    selected_ = (selected_ + 1) % 38;
  }

  void Zoom(int step) {
    Click({491 + 18 * step + 9, 355});
    view_.Zoom = static_cast<uint8_t>(step);
  }

  // The screen point of the centre of small hex h, which must be visible.
  geometry::Point Centre(const model::HexRef& h) const {
    const geometry::Point p = testing_support::HexCentre(world_, view_, h.GX, h.GY, h.GH);
    EXPECT_EQ(modes::HitTest(world_, view_, p.X, p.Y), (modes::HexHit{h.GX, h.GY, h.GH}))
        << "small hex " << int(h.GX) << "/" << int(h.GY) << ":" << int(h.GH)
        << " not at its centre";
    return p;
  }
  // A point of h in the sector of its side (0..5).
  geometry::Point TowardsSide(const model::HexRef& h, int side) const {
    const geometry::Point c = Centre(h);
    const geometry::SmallHexMetrics m = geometry::SmallMetrics(view_.Size());
    static constexpr double Dx[6] = {-0.5, -1, -0.5, 0.5, 1, 0.5};
    static constexpr double Dy[6] = {1, 0, -1, -1, 0, 1};
    geometry::Point p{c.X + static_cast<int>(std::lround(0.35 * Dx[side] * m.HS1)),
                      c.Y + static_cast<int>(std::lround(0.35 * Dy[side] * m.HS3))};
    EXPECT_EQ(geometry::CheckHexSide(world_, view_.Size(), view_.TX, view_.TY, h.GX, h.GY, h.GH,
                                     p.X, p.Y),
              side + 1);
    return p;
  }

  void ClickHex(const model::HexRef& h) { Click(Centre(h)); }
  void ClickSide(const model::HexRef& h, int side) { Click(TowardsSide(h, side)); }
  // Press, drag and release.  The pointer rests a few polls after the press
  // and before the release, as a hand does, so that the program, which asks
  // for x and y one after the other, reads each point whole.
  void Drag(geometry::Point from, geometry::Point to) {
    Add(Words("move", from));
    Add("press");
    for (int i = 0; i < 3; ++i) Add(Words("move", from));
    for (int i = 0; i < 2; ++i) Add(Words("move", to));
    Add("release");
  }

  // A press that a tool gives up on at once, released at `to`: as Drag, the
  // button stays down for a few polls, so that the editor's loop still sees
  // it down after the tool has returned and takes the release as a click.
  void PressHoldRelease(geometry::Point from, geometry::Point to) { Drag(from, to); }

  void Save() { Click({SaveX, SaveY}); }
  // The pass of the loop that takes the click on "Exit" reads a key before
  // it leaves; Esc means nothing there nor in the menu that follows.
  void ClickExit() {
    Click({ExitX, ExitY});
    Add("key Esc");
  }

  // Leaves the editor with "X", ends the program from the menu and gives the
  // map file as the run left it.
  model::World Finish() {
    Add("type X");
    return FinishAfterLeaving();
  }
  // The same with changes not saved: "X" asks first, and "j" leaves.
  model::World FinishUnsaved() {
    Add("type X");
    Add("type j");
    return FinishAfterLeaving();
  }
  // The same, for a script that has left the editor itself.
  model::World FinishAfterLeaving() {
    Add("type 9");
    EXPECT_EQ(run_.Run(script_), 0) << run_.Stderr << "\nscript:\n" << script_;
    return Saved();
  }
  // Runs the script as it stands, for one that ends the program itself, and
  // gives the exit code.
  int RunAsItStands() { return run_.Run(script_); }
  model::World Saved() const {
    model::World saved;
    std::string reason;
    EXPECT_TRUE(model::DecodeMap(run_.ReadBytes(MapName), saved, reason)) << reason;
    return saved;
  }
  Screenshot Shot(const std::string& file) const { return screens::ReadPng(run_.Path(file)); }

 private:
  static std::string Words(const char* command, geometry::Point p) {
    return std::string(command) + " " + std::to_string(p.X) + " " + std::to_string(p.Y);
  }

  model::World world_;
  scriptrun::ScriptRun run_;
  std::string script_;
  modes::MapView view_;
  int selected_ = 0;
};

inline model::HexFeld& At(model::World& w, const model::HexRef& h) {
  return model::Cell(w, h.GX, h.GY, h.GH);
}

// Fails with the first difference between the two worlds, named by its part.
inline void ExpectSameWorld(const model::World& expected, const model::World& actual) {
  EXPECT_EQ(fixture::FirstDifference(model::EncodeMap(expected), model::EncodeMap(actual)), "");
}

}  // namespace editor_e2e
