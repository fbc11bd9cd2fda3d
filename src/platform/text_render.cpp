/*
 * Draws the text screen from the glyphs of the console font; RenderText goes through all cells
 * with the same RenderCell that redraws a single one.
 */
#include "platform/text_render.h"

#include <cassert>

#include "platform/console_font.h"

namespace platform {

void RenderCell(const TextScreen& text, int x, int y, bool cursorOn, std::span<uint8_t> pixels) {
  assert(pixels.size() >= static_cast<std::size_t>(TextPixelWidth * TextPixelHeight));
  if (x < 1 || x > TextScreen::Columns || y < 1 || y > TextScreen::Rows) return;
  const Glyph& glyph = TheConsoleFont()[text.Cells[y - 1][x - 1]];
  bool cursorHere = cursorOn && x == text.CursorX && y == text.CursorY;
  for (int row = 0; row < 16; ++row) {
    // The cursor replaces the glyph's last two rows instead of mixing with them.
    uint8_t bits = cursorHere && row >= 14 ? 0xFF : glyph[row];
    // Column 2, row 1, glyph row 3 starts at 3 * 640 + 8 = 1928.
    uint8_t* out = &pixels[((y - 1) * 16 + row) * TextPixelWidth + (x - 1) * 8];
    for (int col = 0; col < 8; ++col)
      out[col] = (bits & (0x80 >> col)) ? TextForeground : TextBackground;
  }
}

void RenderText(const TextScreen& text, bool cursorOn, std::span<uint8_t> pixels) {
  for (int y = 1; y <= TextScreen::Rows; ++y)
    for (int x = 1; x <= TextScreen::Columns; ++x) RenderCell(text, x, y, cursorOn, pixels);
}

}  // namespace platform
