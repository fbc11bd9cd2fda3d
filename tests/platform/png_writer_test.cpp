#include "platform/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>

#include "platform/machine.h"
#include "platform/screen_image.h"
#include "platform/text_render.h"
#include "support/scratch_dir.h"
#include "support/screenshot.h"

namespace {

using screens::ReadPngFile;

class PngWriter : public ::testing::Test {
 protected:
  testing_support::ScratchDir dir_;
};

TEST_F(PngWriter, GraphicsScreenKeepsColourNumbersAndPalette) {
  platform::Machine machine;
  machine.Active = platform::Screen::Graphics;
  machine.Graphics.Palette[12] = 20;
  machine.Graphics.Palette[6] = 48;
  machine.Graphics.At(0, 0) = 12;
  machine.Graphics.At(639, 0) = 6;
  machine.Graphics.At(0, 479) = 15;
  machine.Graphics.At(321, 200) = 9;
  auto path = dir_.Path() / "shot.png";
  ASSERT_TRUE(platform::WritePng(path.string(), platform::CaptureScreen(machine)));

  const screens::PngFile r = ReadPngFile(path);
  ASSERT_TRUE(r.Read);
  ASSERT_EQ(r.ColourType, PNG_COLOR_TYPE_PALETTE);
  ASSERT_EQ(r.BitDepth, 8);
  EXPECT_EQ(r.Width, 640);
  EXPECT_EQ(r.Height, 480);
  ASSERT_EQ(r.Palette.size(), 16u);
  for (int i = 0; i < 16; ++i) {
    platform::Rgb want = platform::EgaToRgb(machine.Graphics.Palette[i]);
    EXPECT_EQ(r.Palette[i].R, want.R) << i;
    EXPECT_EQ(r.Palette[i].G, want.G) << i;
    EXPECT_EQ(r.Palette[i].B, want.B) << i;
  }
  // EGA 48: the secondary red and green bits only.
  EXPECT_EQ(r.Palette[6].R, 85);
  EXPECT_EQ(r.Palette[6].G, 85);
  EXPECT_EQ(r.Palette[6].B, 0);
  EXPECT_EQ(r.Picture.At(0, 0), 12);
  EXPECT_EQ(r.Picture.At(639, 0), 6);
  EXPECT_EQ(r.Picture.At(0, 479), 15);
  EXPECT_EQ(r.Picture.At(321, 200), 9);
  EXPECT_EQ(r.Picture.At(1, 1), 0);
}

TEST_F(PngWriter, TextScreenIsRenderedWithTheConsoleFont) {
  platform::Machine machine;
  machine.Text.Cells[0][0] = 0xDB;  // the full block
  machine.Text.CursorX = 3;
  machine.Text.CursorY = 2;
  auto path = dir_.Path() / "text.png";
  ASSERT_TRUE(platform::WritePng(path.string(), platform::CaptureScreen(machine)));

  const screens::PngFile r = ReadPngFile(path);
  ASSERT_TRUE(r.Read);
  EXPECT_EQ(r.Width, 640);
  EXPECT_EQ(r.Height, 400);
  ASSERT_EQ(r.Picture.Pixels.size(), 640u * 400u) << "an 8-bit indexed image";
  EXPECT_EQ(r.Picture.At(0, 0), platform::TextForeground);
  EXPECT_EQ(r.Picture.At(7, 15), platform::TextForeground);
  EXPECT_EQ(r.Picture.At(8, 0), platform::TextBackground);
  EXPECT_EQ(r.Picture.At(16, 16 + 15), platform::TextForeground);  // the cursor
  EXPECT_EQ(r.Palette[7].R, 170);
}

TEST_F(PngWriter, RefusesWhatItCannotWrite) {
  platform::IndexedImage image = platform::CaptureScreen(platform::Machine{});
  EXPECT_FALSE(platform::WritePng((dir_.Path() / "missing" / "shot.png").string(), image));
  EXPECT_FALSE(std::filesystem::exists(dir_.Path() / "missing"));

  platform::IndexedImage stray = image;
  stray.Pixels[5] = 16;
  EXPECT_FALSE(platform::WritePng((dir_.Path() / "stray.png").string(), stray));
  EXPECT_FALSE(std::filesystem::exists(dir_.Path() / "stray.png"));

  platform::IndexedImage cut = image;
  cut.Pixels.pop_back();
  EXPECT_FALSE(platform::WritePng((dir_.Path() / "cut.png").string(), cut));
}

}  // namespace
