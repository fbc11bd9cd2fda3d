#pragma once
// The style sheet and the script of the pages, each kept whole in a source
// file of its own and placed inline, so that a page needs nothing else.

#include <string_view>

namespace report {

std::string_view PageStyle();
// The player page's script: reads the page's JSON twin, shows a small hex
// clicked on the picture, zooms, and jumps from a table row to its hex.
std::string_view PlayerPageScript();

}  // namespace report
