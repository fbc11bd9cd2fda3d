/*
 * Drives the program by script into the mode behind menu key 2, then checks the header and palette
 * of the PNG saved there and the text screen dumped after leaving.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <vector>

#include "e2e/menu_screen.h"
#include "model/map_image.h"
#include "support/map_fixture.h"
#include "support/screenshot.h"
#include "support/script_run.h"

namespace {

// A graphical mode shows the program's own colours: brown at 12, dark olive
// at 6 and bright red at 4; leaving it gives the full menu back.
TEST(GraphicsMode, ScreenshotIsIndexedWithTheProgramsPalette) {
  scriptrun::ScriptRun run;
  run.WriteFile("welt.map", model::EncodeMap(fixture::BlankWorld(2, 1)));
  // "X" must come before the dump, which would otherwise be taken inside the mode and not in the
  // menu.
  ASSERT_EQ(run.Run("type 2\n"
                    "line welt.map\n"
                    "screenshot grafik.png\n"
                    "type X\n"
                    "textdump menu.txt\n"
                    "type 9\n"),
            0)
      << run.Stderr;
  const screens::PngFile shot = screens::ReadPngFile(run.Dir() / "grafik.png");
  EXPECT_EQ(shot.Width, 640);
  EXPECT_EQ(shot.Height, 480);
  EXPECT_EQ(shot.ColourType, PNG_COLOR_TYPE_PALETTE);
  // Four bits per pixel hold the values 0 to 15, one for each palette entry checked below.
  EXPECT_EQ(shot.BitDepth, 4);
  // Only entries 4, 6 and 12 differ from the usual 16-colour VGA palette.
  const int expected[16][3] = {
      {0, 0, 0},    {0, 0, 170},     {0, 170, 0},    {0, 170, 170},   {255, 0, 0},   {170, 0, 170},
      {85, 85, 0},  {170, 170, 170}, {85, 85, 85},   {85, 85, 255},   {85, 255, 85}, {85, 255, 255},
      {170, 85, 0}, {255, 85, 255},  {255, 255, 85}, {255, 255, 255},
  };
  // Stops the test on a wrong size, since the loop would index past the end of a shorter palette.
  ASSERT_EQ(shot.Palette.size(), 16u);
  for (int i = 0; i < 16; ++i) {
    const platform::Rgb& c = shot.Palette[i];
    EXPECT_EQ((std::vector<int>{c.R, c.G, c.B}),
              (std::vector<int>{expected[i][0], expected[i][1], expected[i][2]}))
        << "colour " << i;
  }
  EXPECT_EQ(e2e::DumpRows(run.ReadFile("menu.txt")), e2e::MenuRows());
}

}  // namespace
