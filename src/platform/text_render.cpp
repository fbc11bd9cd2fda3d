#include "platform/text_render.h"

#include <cassert>

#include "platform/console_font.h"

namespace platform {

void RenderText(const TextScreen& text, bool cursorOn, std::span<uint8_t> pixels) {
  assert(pixels.size() >= static_cast<std::size_t>(TextPixelWidth * TextPixelHeight));
  const ConsoleFont& font = TheConsoleFont();
  for (int row = 0; row < TextScreen::Rows; ++row) {
    for (int column = 0; column < TextScreen::Columns; ++column) {
      const Glyph& glyph = font[text.Cells[row][column]];
      bool cursorHere = cursorOn && row == text.CursorY - 1 && column == text.CursorX - 1;
      for (int y = 0; y < 16; ++y) {
        uint8_t bits = cursorHere && y >= 14 ? 0xFF : glyph[y];
        uint8_t* out = &pixels[(row * 16 + y) * TextPixelWidth + column * 8];
        for (int x = 0; x < 8; ++x) out[x] = (bits & (0x80 >> x)) ? TextForeground : TextBackground;
      }
    }
  }
}

}  // namespace platform
