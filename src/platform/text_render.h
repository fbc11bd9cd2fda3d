#pragma once
// The text screen as a PC's text mode shows it: 80 x 25 cells of 8 x 16
// pixels, light grey on black, the cursor an underline in the last two
// pixel rows of its cell.

#include <cstdint>
#include <span>

#include "platform/text_screen.h"

namespace platform {

constexpr int TextPixelWidth = TextScreen::Columns * 8;  // 640
constexpr int TextPixelHeight = TextScreen::Rows * 16;   // 400
// Colour numbers of the standard palette used for the text screen.
constexpr uint8_t TextBackground = 0, TextForeground = 7;

// Fills `pixels` (TextPixelWidth x TextPixelHeight colour numbers, row by
// row) with the text screen, with the cursor when `cursorOn`.
void RenderText(const TextScreen& text, bool cursorOn, std::span<uint8_t> pixels);
// Only the cell at column x, row y (1-based), with the cursor when `cursorOn`
// and the cursor stands there; a blinking cursor redraws no more than this.
void RenderCell(const TextScreen& text, int x, int y, bool cursorOn, std::span<uint8_t> pixels);

}  // namespace platform
