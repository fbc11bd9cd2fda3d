#include "render/labels.h"

#include <algorithm>
#include <cstdio>

namespace render {

std::string Strng(double x, int w, int d) {
  // Width and digits are bytes.
  w = std::clamp(w, 0, 255);
  d = std::clamp(d, 0, 255);
  char text[600];  // room for the widest double at 255 digits
  std::snprintf(text, sizeof text, "%*.*f", w, d, x);
  return text;
}

}  // namespace render
