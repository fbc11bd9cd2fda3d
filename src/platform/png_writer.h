#pragma once
// Screenshots: an 8-bit indexed PNG (colour type 3) whose palette holds the
// image's 16 colours, so that each pixel's value is its colour number.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/screen_image.h"

namespace platform {

// False when the file cannot be written (any old file of that name stays).
bool WritePng(const std::string& path, const IndexedImage& image);

// The PNG file's bytes; empty when the image has no pixels or colour numbers
// above 15.
std::vector<uint8_t> EncodePng(const IndexedImage& image);

}  // namespace platform
