/*
 * Clears, scrolls and reads the text cells; the two changes raise Generation.
 */
#include "platform/text_screen.h"

namespace platform {

void TextScreen::Clear() {
  for (auto& row : Cells) row.fill(' ');
  CursorX = 1;
  CursorY = 1;
  ++Generation;
}

void TextScreen::ScrollUp() {
  for (int y = 0; y + 1 < Rows; ++y) Cells[y] = Cells[y + 1];
  Cells[Rows - 1].fill(' ');
  ++Generation;
}

std::string TextScreen::Row(int y) const {
  const auto& row = Cells[y - 1];
  std::string text(row.begin(), row.end());
  // In a blank row the search gives npos, and npos + 1 wraps to 0, so all is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace platform
