#pragma once
// The PC's 80 x 25 text screen: code page 437 bytes and a cursor.  The
// console operations of the shell are built on it.

#include <array>
#include <cstdint>
#include <string>

namespace platform {

struct TextScreen {
  static constexpr int Columns = 80;
  static constexpr int Rows = 25;
  std::array<std::array<uint8_t, Columns>, Rows> Cells{};
  int CursorX = 1;  // 1..80
  int CursorY = 1;  // 1..25
  uint64_t Generation = 0;

  TextScreen() { Clear(); }
  void Clear();
  // Moves every row up one and blanks row 25.
  void ScrollUp();
  // Row Y (1..25) as text, trailing blanks removed.
  std::string Row(int y) const;
};

}  // namespace platform
