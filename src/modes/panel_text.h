#pragma once
// A line of text too wide for the panel, cut into rows that fit.

#include <string>
#include <string_view>
#include <vector>

namespace modes {

// The rows of text, each at most width pixels wide in the current text
// style: a row ends before the last blank that lets it fit (the blank is
// dropped), or, when no blank does or the word behind it is wider than a
// row, after its last character that fits.  One row when the whole text
// fits; none for an empty text.
std::vector<std::string> PanelRows(std::string_view text, int width);

}  // namespace modes
