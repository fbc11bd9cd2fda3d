#pragma once
// Numbers as the screens write them.

#include <string>

namespace render {

// X in decimal with d digits after the point, right-aligned to w characters.
std::string Strng(double x, int w, int d);

}  // namespace render
