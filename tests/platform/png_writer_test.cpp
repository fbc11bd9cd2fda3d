#include "platform/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/machine.h"
#include "platform/screen_image.h"
#include "platform/text_render.h"
#include "support/scratch_dir.h"

namespace {

struct ReadBack {
  bool Ok = false;
  png_uint_32 Width = 0, Height = 0;
  int BitDepth = 0, ColourType = 0;
  std::vector<png_color> Palette;
  std::vector<std::vector<uint8_t>> Rows;
};

// Kept free of objects with destructors between setjmp and its longjmp.
bool Decode(std::FILE* file, ReadBack& out) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_init_io(png, file);
  png_read_info(png, info);
  png_get_IHDR(png, info, &out.Width, &out.Height, &out.BitDepth, &out.ColourType, nullptr, nullptr,
               nullptr);
  png_colorp palette = nullptr;
  int count = 0;
  png_get_PLTE(png, info, &palette, &count);
  out.Palette.assign(palette, palette + count);
  out.Rows.assign(out.Height, std::vector<uint8_t>(out.Width));
  for (auto& row : out.Rows) png_read_row(png, row.data(), nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

ReadBack Read(const std::filesystem::path& path) {
  ReadBack r;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return r;
  r.Ok = Decode(file, r);
  std::fclose(file);
  return r;
}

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

  ReadBack r = Read(path);
  ASSERT_TRUE(r.Ok);
  EXPECT_EQ(r.ColourType, PNG_COLOR_TYPE_PALETTE);
  EXPECT_EQ(r.BitDepth, 8);
  EXPECT_EQ(r.Width, 640u);
  EXPECT_EQ(r.Height, 480u);
  ASSERT_EQ(r.Palette.size(), 16u);
  for (int i = 0; i < 16; ++i) {
    platform::Rgb want = platform::EgaToRgb(machine.Graphics.Palette[i]);
    EXPECT_EQ(r.Palette[i].red, want.R) << i;
    EXPECT_EQ(r.Palette[i].green, want.G) << i;
    EXPECT_EQ(r.Palette[i].blue, want.B) << i;
  }
  // EGA 48: the secondary red and green bits only.
  EXPECT_EQ(r.Palette[6].red, 85);
  EXPECT_EQ(r.Palette[6].green, 85);
  EXPECT_EQ(r.Palette[6].blue, 0);
  EXPECT_EQ(r.Rows[0][0], 12);
  EXPECT_EQ(r.Rows[0][639], 6);
  EXPECT_EQ(r.Rows[479][0], 15);
  EXPECT_EQ(r.Rows[200][321], 9);
  EXPECT_EQ(r.Rows[1][1], 0);
}

TEST_F(PngWriter, TextScreenIsRenderedWithTheConsoleFont) {
  platform::Machine machine;
  machine.Text.Cells[0][0] = 0xDB;  // the full block
  machine.Text.CursorX = 3;
  machine.Text.CursorY = 2;
  auto path = dir_.Path() / "text.png";
  ASSERT_TRUE(platform::WritePng(path.string(), platform::CaptureScreen(machine)));

  ReadBack r = Read(path);
  ASSERT_TRUE(r.Ok);
  EXPECT_EQ(r.Width, 640u);
  EXPECT_EQ(r.Height, 400u);
  EXPECT_EQ(r.Rows[0][0], platform::TextForeground);
  EXPECT_EQ(r.Rows[15][7], platform::TextForeground);
  EXPECT_EQ(r.Rows[0][8], platform::TextBackground);
  EXPECT_EQ(r.Rows[16 + 15][16], platform::TextForeground);  // the cursor
  EXPECT_EQ(r.Palette[7].red, 170);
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
