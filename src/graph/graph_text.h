#pragma once
// The stroked fonts of the graphics library.

#include <string_view>

namespace graph::detail {

// File names under which replacement faces are looked for.
constexpr std::string_view TriplexFile = "triplex.jhf";
constexpr std::string_view SmallFile = "small.jhf";

// Takes the faces from dir (empty: the current directory) where a well-formed
// replacement file lies there, the faces the program carries otherwise.
void LoadFonts(std::string_view dir);

}  // namespace graph::detail
