/*
 * Renders text screens into a pixel buffer and compares them with the console font. Cell reads one
 * character cell back as a glyph, so that a drawn cell and a font entry can be compared directly.
 */
#include "platform/text_render.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/console_font.h"

namespace {

using platform::TextPixelHeight;
using platform::TextPixelWidth;

// The 8 x 16 cell at column x, row y (1-based) as 16 rows of bits.
platform::Glyph Cell(const std::vector<uint8_t>& pixels, int x, int y) {
  // The leftmost pixel becomes the top bit. Cell (41, 13) starts at pixel column 320, row 192.
  platform::Glyph g{};
  for (int row = 0; row < 16; ++row)
    for (int col = 0; col < 8; ++col)
      if (pixels[((y - 1) * 16 + row) * TextPixelWidth + (x - 1) * 8 + col] ==
          platform::TextForeground)
        g[row] |= 0x80 >> col;
  return g;
}

TEST(TextRender, CellsShowTheirGlyphsInTwoColours) {
  platform::TextScreen text;
  text.Cells[0][0] = 'A';
  text.Cells[24][79] = 0x84;
  text.Cells[12][40] = 0xDB;
  // The filler 99 makes a pixel that RenderText leaves unwritten fail the two-colour check below.
  std::vector<uint8_t> pixels(TextPixelWidth * TextPixelHeight, 99);
  platform::RenderText(text, false, pixels);

  const auto& font = platform::TheConsoleFont();
  EXPECT_EQ(Cell(pixels, 1, 1), font['A']);
  EXPECT_EQ(Cell(pixels, 80, 25), font[0x84]);
  EXPECT_EQ(Cell(pixels, 41, 13), font[0xDB]);
  EXPECT_EQ(Cell(pixels, 2, 1), font[' ']);
  for (uint8_t p : pixels)
    ASSERT_TRUE(p == platform::TextBackground || p == platform::TextForeground) << int(p);
}

TEST(TextRender, CursorIsAnUnderlineInItsCellOnly) {
  platform::TextScreen text;
  text.Cells[13][0] = 'X';
  // The cursor counts from 1 while Cells counts from 0, so row 14 is Cells[13].
  text.CursorX = 1;
  text.CursorY = 14;
  std::vector<uint8_t> off(TextPixelWidth * TextPixelHeight), on(off.size());
  platform::RenderText(text, false, off);
  platform::RenderText(text, true, on);

  platform::Glyph expected = platform::TheConsoleFont()['X'];
  EXPECT_EQ(Cell(off, 1, 14), expected);
  expected[14] = expected[15] = 0xFF;
  EXPECT_EQ(Cell(on, 1, 14), expected);
  // Nothing else differs.
  int changed = 0;
  for (std::size_t i = 0; i < on.size(); ++i) changed += on[i] != off[i];
  // Pixels the X already lights in the two cursor rows do not change, so only its unlit ones are
  // counted.
  int underline = 0;
  for (int row = 14; row < 16; ++row)
    for (int col = 0; col < 8; ++col)
      underline += !(platform::TheConsoleFont()['X'][row] & (0x80 >> col));
  EXPECT_EQ(changed, underline);
}

}  // namespace
