#pragma once
// Screenshots and pictures of worlds: a 4-bit indexed PNG (colour type 3,
// bit depth 4) whose palette holds the image's 16 colours, so that each
// pixel's value is its colour number, deflated with libdeflate; and 8-bit
// indexed PNGs of pictures in palettes of their own.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/screen_image.h"
#include "platform/surface.h"

namespace platform {

// False when the file cannot be written (any old file of that name stays).
bool WritePng(const std::string& path, const IndexedImage& image);

// The PNG file's bytes; empty when the image has no pixels or colour numbers
// above 15.
std::vector<uint8_t> EncodePng(const IndexedImage& image);

// The PNG file's bytes of a surface with its palette, each pixel's low four
// bits its colour number; empty when it has no pixels.  The picture's rows
// are packed into the PNG's rows where they lie, so that the largest
// pictures are never held twice: it is used up.
std::vector<uint8_t> EncodePng(Surface&& picture);

// An 8-bit indexed PNG of a picture whose pixel values index palette, for
// the pictures that need more than the program's 16: the file's palette
// holds 256 colours, those beyond the palette given (of at most 256) black.
// Deflated at level 1..12 (libdeflate's: 1 fastest, 12 smallest).  Empty
// when the picture has no pixels.  It is used up.
std::vector<uint8_t> EncodePng(Surface&& picture, std::span<const Rgb> palette, int level = 1);

}  // namespace platform
