// A tool waiting for its press shows it: in the terrain editor its button
// is lit, and in both editors the coordinate line says what it waits for.
// The same key again, Esc, or a click on the lit button disarms it, and the
// screen is as before.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "e2e/editor_session.h"
#include "modes/notices.h"
#include "platform/machine.h"
#include "render/screens.h"
#include "shell/graphics.h"
#include "support/coordinate_line.h"

namespace editor_e2e {
namespace {

constexpr uint8_t Tiefland = 0x22;

TEST(ArmedTools, TheTerrainEditorLightsTheButtonAndSaysWhatTheToolWaitsFor) {
  struct Case {
    const char* Arm;
    const char* Disarm;
    render::ToolButton Button;
    std::string_view Waits;
  };
  const Case cases[] = {
      {"type L", "type l", render::ToolButton::Line, modes::notice::LineWaits},
      {"click 610 270", "key Esc", render::ToolButton::Line, modes::notice::LineWaits},
      {"type L", "click 610 270", render::ToolButton::Line, modes::notice::LineWaits},
      {"type f", "type F", render::ToolButton::Fill, modes::notice::FillWaits},
      {"click 610 310", "key Esc", render::ToolButton::Fill, modes::notice::FillWaits},
      {"click 610 310", "click 610 310", render::ToolButton::Fill, modes::notice::FillWaits},
  };
  // One great hex of water, so that a scroll shows.
  model::World w = fixture::BlankWorld(4, 3, Tiefland);
  for (uint8_t n = 1; n <= 48; ++n) model::Cell(w, 1, 1, n).Terrain = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Arm);
    EditorSession s(w);
    s.SelectTerrain(Tiefland);
    s.Add("move 600 200");
    s.TakeScreenshot("before.png");
    s.Add(c.Arm);
    s.Add("move 600 200");
    s.TakeScreenshot("armed.png");
    s.Add(c.Disarm);
    s.Add("move 600 200");
    s.TakeScreenshot("disarmed.png");
    s.Type("8");  // the mode takes keys again
    s.TakeScreenshot("scrolled.png");
    s.Finish();

    const Screenshot before = s.Shot("before.png"), armed = s.Shot("armed.png");
    ASSERT_EQ(before.Width, 640);
    // The button as the screen draws it pressed, over the screen before.
    shell::InitGraphics();
    std::copy(before.Pixels.begin(), before.Pixels.end(),
              platform::TheMachine().Graphics.Pixels.begin());
    render::DrawToolButton(c.Button, true);
    const int top = c.Button == render::ToolButton::Line ? 255 : 295;
    EXPECT_EQ(
        screens::FirstDifference(screens::CurrentScreen(), armed, 580, top - 5, 639, top + 35), "");
    EXPECT_EQ(e2e::LineDiffers(e2e::Notice(c.Waits), armed), "");
    EXPECT_EQ(screens::FirstDifference(before, s.Shot("disarmed.png")), "");
    EXPECT_NE(screens::FirstDifference(before, s.Shot("scrolled.png")), "");
  }
}

TEST(ArmedTools, TheTerritoryEditorSaysWhatTheToolWaitsFor) {
  const model::World w = fixture::BlankWorld(4, 3, Tiefland);
  for (const char* tool : {"L", "F"}) {
    SCOPED_TRACE(tool);
    scriptrun::ScriptRun run;
    run.WriteFile("welt.map", model::EncodeMap(w));
    ASSERT_EQ(run.Run(std::string("type 4\nline welt.map\nmove 600 200\nscreenshot before.png\n") +
                      "type " + tool + "\nmove 600 200\nscreenshot armed.png\nkey Esc\n" +
                      "move 600 200\nscreenshot disarmed.png\ntype x\nmove 0 0\ntype 9\n"),
              0)
        << run.Stderr;
    const std::string_view waits =
        tool[0] == 'L' ? std::string_view(modes::notice::LineWaits) : modes::notice::FillWaits;
    EXPECT_EQ(e2e::LineDiffers(e2e::Notice(waits), screens::ReadPng(run.Path("armed.png"))), "");
    EXPECT_EQ(screens::FirstDifference(screens::ReadPng(run.Path("before.png")),
                                       screens::ReadPng(run.Path("disarmed.png"))),
              "");
  }
}

}  // namespace
}  // namespace editor_e2e
