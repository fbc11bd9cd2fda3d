#pragma once
// Small routines every graphical mode stands on: entering and leaving
// graphics mode with the program's palette, the fill colour, number labels,
// the rectangle test and one-line text entry in graphics mode.

#include <limits>
#include <string>

namespace shell {

void InitGraphics();
void DoneGraphics();
// The program's colours on the graphics library's target.
void SetProgramPalette();
void SetFillColor(int color);
// X in decimal with d digits after the point, right-aligned to w characters.
std::string Strng(double x, int w, int d);
// True when x1 <= mx <= x2 and y1 <= my <= y2.
constexpr bool CheckMArea(int mx, int my, int x1, int y1, int x2, int y2) {
  return x1 <= mx && mx <= x2 && y1 <= my && my <= y2;
}
// One line of at most len characters typed in graphics mode at (x, y), in
// the caller's colour, text style and fill colour.  Only the end of the text
// that fits left of column right is shown.  Control characters other than
// Enter and Backspace are not taken.
std::string GetString(int x, int y, int len, int right = std::numeric_limits<int>::max());

}  // namespace shell
