#pragma once
// Screenshots: an 8-bit indexed PNG (colour type 3) whose palette holds the
// image's 16 colours, so that each pixel's value is its colour number.

#include <string>

#include "platform/screen_image.h"

namespace platform {

// False when the file cannot be written (any old file of that name stays).
bool WritePng(const std::string& path, const IndexedImage& image);

}  // namespace platform
