#pragma once
// Small routines every graphical mode stands on: entering and leaving
// graphics mode with the program's palette, and one-line text entry in
// graphics mode.  The fill colour (graph::SetFillColor), number labels
// (render::Strng) and the rectangle test (render::CheckMArea) live where
// off-screen pictures reach them too.

#include <functional>
#include <limits>
#include <optional>
#include <string>

namespace shell {

// Graphics mode on the screen, with the fonts of graph::FontFolder() and
// the program's palette (graph::SetProgramPalette).
void InitGraphics();
void DoneGraphics();
// One line of at most len characters typed in graphics mode at (x, y), in
// the caller's colour, text style and fill colour.  Only the end of the text
// that fits left of column right is shown.  Control characters other than
// Enter and Backspace are not taken.
std::string GetString(int x, int y, int len, int right = std::numeric_limits<int>::max());
// GetString for a question that may be given up: nothing when Esc is typed
// or when giveUp, asked while no key waits, says so (a close request of
// the window, for the mode to answer).
std::optional<std::string> GetStringUnless(int x, int y, int len, int right,
                                           const std::function<bool()>& giveUp);

}  // namespace shell
