#pragma once
// Screenshots and pictures of worlds: a 4-bit indexed PNG (colour type 3,
// bit depth 4) whose palette holds the image's 16 colours, so that each
// pixel's value is its colour number; and 8-bit indexed PNGs of pictures in
// palettes of their own.  The rows are deflated in bands, each
// band on its own as a piece of one zlib stream, so that the bands may be
// made and deflated on several threads at once and a picture need never be
// held whole; the bands depend on the picture's size alone, so the bytes do
// not depend on the number of threads.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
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
// bits its colour number, deflated on up to `threads` threads; empty when
// it has no pixels.  The surface is used up.
std::vector<uint8_t> EncodePng(Surface&& picture, int threads = 1);

// An 8-bit indexed PNG of a picture whose pixel values index palette, for
// the pictures that need more than the program's 16: the file's palette
// holds 256 colours, those beyond the palette given (of at most 256) black.
// Deflated at level 1..12 (libdeflate's: 1 fastest, 12 smallest) on up to
// `threads` threads.  Empty when the picture has no pixels.  It is used up.
std::vector<uint8_t> EncodePng(Surface&& picture, std::span<const Rgb> palette, int level = 1,
                               int threads = 1);

// The bytes of one PNG row of a picture `width` wide: a filter byte and two
// pixels to a byte.
std::size_t PngRowBytes(int width);
// Packs `rows` rows of `width` pixels (their low four bits) into PNG rows.
void PackPngRows(const uint8_t* pixels, int width, int rows, uint8_t* out);

// How many rows a band of a picture `width` wide holds.
int PngBandRows(int width);
// Writes the PNG rows of the picture's rows top .. top + rows - 1 to out
// (PngRowBytes(width) * rows bytes); called once for each band, on any of
// the threads, several at a time.
using PngBand = std::function<void(int top, int rows, uint8_t* out)>;
// The PNG file's bytes of a picture width x height in the palette whose
// rows are made by `band`, bandRows at a time (the last band the rest), on
// up to `threads` threads; empty when it has no pixels or bandRows < 1.
std::vector<uint8_t> EncodePngBands(int width, int height, const std::array<Rgb, 16>& palette,
                                    int bandRows, int threads, const PngBand& band);

}  // namespace platform
