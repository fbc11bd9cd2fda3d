#pragma once
// The style sheet of the pages, kept whole in a source file of its own and
// placed inline, so that a page needs nothing else.

#include <string_view>

namespace report {

std::string_view PageStyle();

}  // namespace report
