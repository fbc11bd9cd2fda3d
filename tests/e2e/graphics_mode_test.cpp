#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <memory>

#include "e2e/menu_screen.h"
#include "model/map_image.h"
#include "support/map_fixture.h"
#include "support/script_run.h"

namespace {

struct PngHeader {
  int Width = 0, Height = 0, ColourType = -1, BitDepth = 0;
  std::vector<png_color> Palette;
};

PngHeader ReadHeader(const std::filesystem::path& path) {
  PngHeader header;
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) return header;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return PngHeader{};
  }
  png_init_io(png, file.get());
  png_read_info(png, info);
  header.Width = static_cast<int>(png_get_image_width(png, info));
  header.Height = static_cast<int>(png_get_image_height(png, info));
  header.ColourType = png_get_color_type(png, info);
  header.BitDepth = png_get_bit_depth(png, info);
  png_colorp palette = nullptr;
  int count = 0;
  if (png_get_PLTE(png, info, &palette, &count) != 0)
    header.Palette.assign(palette, palette + count);
  png_destroy_read_struct(&png, &info, nullptr);
  return header;
}

// A graphical mode shows the program's own colours: brown at 12, dark olive
// at 6 and bright red at 4; leaving it gives the full menu back.
TEST(GraphicsMode, ScreenshotIsIndexedWithTheProgramsPalette) {
  scriptrun::ScriptRun run;
  run.WriteFile("welt.map", model::EncodeMap(fixture::BlankWorld(2, 1)));
  ASSERT_EQ(run.Run("type 2\n"
                    "line welt.map\n"
                    "screenshot grafik.png\n"
                    "type X\n"
                    "textdump menu.txt\n"
                    "type 9\n"),
            0)
      << run.Stderr;
  PngHeader shot = ReadHeader(run.Dir() / "grafik.png");
  EXPECT_EQ(shot.Width, 640);
  EXPECT_EQ(shot.Height, 480);
  EXPECT_EQ(shot.ColourType, PNG_COLOR_TYPE_PALETTE);
  EXPECT_EQ(shot.BitDepth, 8);
  const int expected[16][3] = {
      {0, 0, 0},    {0, 0, 170},     {0, 170, 0},    {0, 170, 170},   {255, 0, 0},   {170, 0, 170},
      {85, 85, 0},  {170, 170, 170}, {85, 85, 85},   {85, 85, 255},   {85, 255, 85}, {85, 255, 255},
      {170, 85, 0}, {255, 85, 255},  {255, 255, 85}, {255, 255, 255},
  };
  ASSERT_EQ(shot.Palette.size(), 16u);
  for (int i = 0; i < 16; ++i) {
    const png_color& c = shot.Palette[i];
    EXPECT_EQ((std::vector<int>{c.red, c.green, c.blue}),
              (std::vector<int>{expected[i][0], expected[i][1], expected[i][2]}))
        << "colour " << i;
  }
  EXPECT_EQ(e2e::DumpRows(run.ReadFile("menu.txt")), e2e::MenuRows());
}

}  // namespace
