#pragma once
// The yardstick of the PNG encoder: what the program once did, an 8-bit
// indexed PNG written row by row by libpng at deflate level 1.

#include <png.h>

#include <cstdint>
#include <vector>

#include "platform/screen_image.h"
#include "platform/surface.h"

namespace libpng_yardstick {

inline void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

inline void NoFlush(png_structp) {}

// Kept free of objects with destructors: libpng reports errors by longjmp.
inline bool Encode(std::vector<uint8_t>* memory, const platform::Surface& s) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, memory, AppendBytes, NoFlush);
  png_set_compression_level(png, 1);
  png_set_IHDR(png, info, s.Width, s.Height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  const std::array<platform::Rgb, 16> rgb = platform::PaletteRgb(s.Palette);
  png_color palette[16];
  for (int i = 0; i < 16; ++i) palette[i] = {rgb[i].R, rgb[i].G, rgb[i].B};
  png_set_PLTE(png, info, palette, 16);
  png_write_info(png, info);
  for (int y = 0; y < s.Height; ++y)
    png_write_row(png, const_cast<png_bytep>(&s.Pixels[static_cast<std::size_t>(y) * s.Width]));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace libpng_yardstick
