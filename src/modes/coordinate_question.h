#pragma once
// Questions and answers of our own on the coordinate line: a line typed
// after a prompt, which Esc or a close request of the window gives up, and
// a text of two rows where one is too narrow.

#include <optional>
#include <string>
#include <string_view>

namespace modes {

// Asks with prompt (code page 437) on the coordinate line and reads at most
// len characters after it.  Nothing when Esc is typed or a close request
// comes (left pending, for the mode to answer).  The screen and the
// graphics settings are put back as they were.
std::optional<std::string> AskOnCoordinateLine(std::string_view prompt, int len);

// Writes two rows on the coordinate line, centred, in the small font, in
// place of what stood there.
void ShowTwoRows(std::string_view first, std::string_view second);

}  // namespace modes
