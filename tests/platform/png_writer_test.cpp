#include "platform/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <tuple>

#include "platform/machine.h"
#include "platform/screen_image.h"
#include "platform/text_render.h"
#include "support/scratch_dir.h"
#include "support/screenshot.h"

namespace {

using screens::ReadPngFile;

// A surface whose pixels follow a pattern of all 16 colours, with runs and
// noise, and stray high bits that are no part of a colour number.
platform::Surface Patterned(int width, int height, bool noise) {
  platform::Surface s(width, height);
  uint32_t state = 12345;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Unsigned overflow wraps modulo 2^32, so the fixed starting state gives the same noise on
      // every run.
      state = state * 1664525u + 1013904223u;
      // Noise takes the top byte of the state, so its upper four bits are stray as well. Without
      // noise, runs of three equal pixels shift by one colour per row: x = 4, y = 1 gives 4 / 3 +
      // 1 = 2.
      const uint8_t colour = noise ? static_cast<uint8_t>(state >> 24) : (x / 3 + y) % 16;
      // 0x30 sets bits 4 and 5 on the diagonal and leaves the colour number in the low four bits
      // alone.
      s.At(x, y) = static_cast<uint8_t>(colour | (x == y ? 0x30 : 0));
    }
  s.Palette[3] = 20;
  return s;
}

// The pixels a surface shows: its colour numbers.
screens::Image ColourNumbers(const platform::Surface& s) {
  // Copies the pixels, so the caller's surface keeps its stray bits for the encoder to deal with.
  screens::Image image{s.Width, s.Height, s.Pixels};
  for (uint8_t& p : image.Pixels) p &= 0x0F;
  return image;
}

class PngWriter : public ::testing::Test {
 protected:
  // The file's bytes read back by libpng.
  screens::PngFile ReadBack(const std::vector<uint8_t>& bytes) {
    const auto path = dir_.Path() / "read.png";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return {};
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    std::fclose(f);
    return written ? ReadPngFile(path) : screens::PngFile{};
  }
  testing_support::ScratchDir dir_;
};

TEST_F(PngWriter, GraphicsScreenKeepsColourNumbersAndPalette) {
  platform::Machine machine;
  machine.Active = platform::Screen::Graphics;
  machine.Graphics.Palette[12] = 20;
  machine.Graphics.Palette[6] = 48;
  // Three corners and an inner pixel catch swapped axes and row slips. At 4 bits two pixels share
  // a byte, the left one in the high half, so even and odd columns test both halves.
  machine.Graphics.At(0, 0) = 12;
  machine.Graphics.At(639, 0) = 6;
  machine.Graphics.At(0, 479) = 15;
  machine.Graphics.At(321, 200) = 9;
  auto path = dir_.Path() / "shot.png";
  ASSERT_TRUE(platform::WritePng(path.string(), platform::CaptureScreen(machine)));

  const screens::PngFile r = ReadPngFile(path);
  ASSERT_TRUE(r.Read);
  ASSERT_EQ(r.ColourType, PNG_COLOR_TYPE_PALETTE);
  ASSERT_EQ(r.BitDepth, 4);
  EXPECT_EQ(r.Width, 640);
  EXPECT_EQ(r.Height, 480);
  // Stops the test here if the palette is short, since the loop below indexes sixteen entries.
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

// Active is left alone, so this relies on a new Machine showing its text screen. The 640 x 400
// picture is 80 columns by 25 rows of 8 x 16 cells.
TEST_F(PngWriter, TextScreenIsRenderedWithTheConsoleFont) {
  platform::Machine machine;
  machine.Text.Cells[0][0] = 0xDB;  // the full block
  // The cursor position counts from 1: column 3, row 2 starts at x = (3 - 1) * 8 = 16, y = (2 - 1)
  // * 16 = 16. The check below looks at the cell's last pixel row, 16 + 15 = 31.
  machine.Text.CursorX = 3;
  machine.Text.CursorY = 2;
  auto path = dir_.Path() / "text.png";
  ASSERT_TRUE(platform::WritePng(path.string(), platform::CaptureScreen(machine)));

  const screens::PngFile r = ReadPngFile(path);
  ASSERT_TRUE(r.Read);
  EXPECT_EQ(r.Width, 640);
  EXPECT_EQ(r.Height, 400);
  ASSERT_EQ(r.Picture.Pixels.size(), 640u * 400u) << "an indexed image";
  EXPECT_EQ(r.Picture.At(0, 0), platform::TextForeground);
  // (7, 15) is the last pixel of the first cell and (8, 0) the first of the next, so the pair pins
  // the cell's width.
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
  // 16 is the first value that does not fit a 4-bit index. The image must be refused without
  // leaving a file behind.
  stray.Pixels[5] = 16;
  EXPECT_FALSE(platform::WritePng((dir_.Path() / "stray.png").string(), stray));
  EXPECT_FALSE(std::filesystem::exists(dir_.Path() / "stray.png"));

  platform::IndexedImage cut = image;
  // Leaves one pixel fewer than Width * Height asks for.
  cut.Pixels.pop_back();
  EXPECT_FALSE(platform::WritePng((dir_.Path() / "cut.png").string(), cut));
}

// Odd and even widths, a single column or row, and a noisy picture whose
// deflated rows fill more than one IDAT chunk: libpng reads each back with
// the surface's colour numbers and palette.
TEST_F(PngWriter, SurfacesAreReadBackPixelForPixel) {
  const std::tuple<int, int, bool> cases[] = {
      {7, 5, false}, {8, 3, false}, {1, 9, false}, {2, 6, false},    {3, 4, false},
      {4, 4, false}, {9, 1, false}, {1, 1, false}, {641, 17, false}, {2000, 1200, true}};
  for (const auto& [width, height, noise] : cases) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    platform::Surface surface = Patterned(width, height, noise);
    const screens::Image want = ColourNumbers(surface);
    const std::array<platform::Rgb, 16> palette = platform::PaletteRgb(surface.Palette);
    const std::vector<uint8_t> bytes = platform::EncodePng(std::move(surface));
    ASSERT_FALSE(bytes.empty());
    const screens::PngFile r = ReadBack(bytes);
    ASSERT_TRUE(r.Read);
    EXPECT_EQ(r.BitDepth, 4);
    EXPECT_EQ(r.Picture, want);
    ASSERT_EQ(r.Palette.size(), 16u);
    EXPECT_EQ(r.Palette[3].G, palette[3].G);
    EXPECT_EQ(r.Palette[3].R, palette[3].R);
  }
}

// The IDAT chunks' data joined: the zlib stream.
std::vector<uint8_t> ZlibStream(const std::vector<uint8_t>& png) {
  std::vector<uint8_t> stream;
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::size_t length =
        std::size_t{png[at]} << 24 | png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3];
    if (std::equal(png.begin() + at + 4, png.begin() + at + 8, "IDAT"))
      stream.insert(stream.end(), png.begin() + at + 8, png.begin() + at + 8 + length);
    at += 12 + length;
  }
  return stream;
}

// Bands of one row, of a few rows and of the whole picture, made out of
// order on several threads, each deflated on its own: one stream that
// libpng reads back whole, its checksum made from the bands' own.
TEST_F(PngWriter, BandsJoinIntoOneStream) {
  const platform::Surface surface = Patterned(301, 23, true);
  const std::array<platform::Rgb, 16> palette = platform::PaletteRgb(surface.Palette);
  for (const int bandRows : {1, 2, 7, 22, 23, 500}) {
    SCOPED_TRACE(bandRows);
    const std::vector<uint8_t> bytes = platform::EncodePngBands(
        surface.Width, surface.Height, palette, bandRows, 4, [&](int top, int rows, uint8_t* out) {
          platform::PackPngRows(surface.Pixels.data() + top * surface.Width, surface.Width, rows,
                                out);
        });
    ASSERT_FALSE(bytes.empty());
    const screens::PngFile r = ReadBack(bytes);
    ASSERT_TRUE(r.Read);
    EXPECT_EQ(r.Picture, ColourNumbers(surface));
    // libpng reads no further than the rows; zlib checks the checksum too.
    const std::vector<uint8_t> stream = ZlibStream(bytes);
    std::vector<uint8_t> rows(platform::PngRowBytes(surface.Width) * surface.Height + 1);
    uLongf length = rows.size();
    EXPECT_EQ(uncompress(rows.data(), &length, stream.data(), stream.size()), Z_OK);
    EXPECT_EQ(length, rows.size() - 1);
  }
  EXPECT_TRUE(platform::EncodePngBands(5, 5, palette, 0, 1, [](int, int, uint8_t*) {}).empty());
}

// The bands are cut by the picture's size alone.
TEST_F(PngWriter, TheBytesDoNotDependOnTheThreads) {
  const platform::Surface surface = Patterned(2000, 1200, true);
  const std::vector<uint8_t> one = platform::EncodePng(platform::Surface(surface), 1);
  EXPECT_EQ(platform::EncodePng(platform::Surface(surface), 3), one);
  EXPECT_EQ(platform::EncodePng(platform::Surface(surface), 16), one);
}

// An 8-bit picture of many bands, deflated on one thread and on several:
// the same bytes, and libpng reads back every pixel's value.
TEST_F(PngWriter, EightBitBandsOnSeveralThreadsGiveTheSameFile) {
  platform::Surface surface(1500, 900);
  uint32_t state = 99;
  for (uint8_t& p : surface.Pixels) {
    state = state * 1664525u + 1013904223u;
    p = static_cast<uint8_t>(state >> 24);
  }
  const screens::Image want{surface.Width, surface.Height, surface.Pixels};
  const std::vector<platform::Rgb> palette(256, {1, 2, 3});
  const std::vector<uint8_t> one = platform::EncodePng(platform::Surface(surface), palette, 1, 1);
  EXPECT_EQ(platform::EncodePng(platform::Surface(surface), palette, 1, 6), one);
  const screens::PngFile r = ReadBack(one);
  ASSERT_TRUE(r.Read);
  EXPECT_EQ(r.BitDepth, 8);
  EXPECT_EQ(r.Picture, want);
}

TEST_F(PngWriter, AnEmptySurfaceHasNoFile) {
  EXPECT_TRUE(platform::EncodePng(platform::Surface(0, 5)).empty());
  EXPECT_TRUE(platform::EncodePng(platform::Surface(5, 0)).empty());
}

// A screenshot of the same pixels as a surface gives the same file.
TEST_F(PngWriter, AnImageAndASurfaceOfTheSamePixelsGiveTheSameBytes) {
  platform::Surface surface = Patterned(33, 20, false);
  // WritePng refuses an image with a pixel above 15, so the high bits come off before the image
  // copies the pixels.
  for (uint8_t& p : surface.Pixels) p &= 0x0F;
  const platform::IndexedImage image{surface.Width, surface.Height, surface.Pixels,
                                     platform::PaletteRgb(surface.Palette)};
  // The order in which the two calls run is unspecified. That does no harm, as the image holds its
  // own copy of the pixels and does not depend on the moved surface.
  EXPECT_EQ(platform::EncodePng(image), platform::EncodePng(std::move(surface)));
}

}  // namespace
