#pragma once
// Screenshots of a run, read back as colour numbers, and the screen that the
// test itself draws in its own process as the picture a run should show.

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/framebuffer.h"
#include "platform/machine.h"

namespace screens {

struct Image {
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Pixels;  // colour numbers, row by row
  uint8_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
  bool operator==(const Image&) const = default;
};

// What a test asks of a PNG file: its header, its palette and, for an
// indexed image of 1 to 8 bits a pixel, its pixels as palette indices.
// Nothing is read (Read false) when the file is missing or not a PNG.
struct PngFile {
  bool Read = false;
  int Width = 0, Height = 0, ColourType = -1, BitDepth = 0;
  std::vector<platform::Rgb> Palette;
  Image Picture;  // empty unless the image is indexed
};

inline PngFile ReadPngFile(const std::filesystem::path& path) {
  PngFile out;
  std::vector<png_bytep> rows;  // before the setjmp, which must not skip a destructor
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) return out;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return out;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return PngFile{};
  }
  png_init_io(png, file.get());
  png_read_info(png, info);
  out.Read = true;
  out.Width = static_cast<int>(png_get_image_width(png, info));
  out.Height = static_cast<int>(png_get_image_height(png, info));
  out.ColourType = png_get_color_type(png, info);
  out.BitDepth = png_get_bit_depth(png, info);
  png_colorp palette = nullptr;
  int count = 0;
  if (png_get_PLTE(png, info, &palette, &count) != 0)
    for (int i = 0; i < count; ++i)
      out.Palette.push_back({palette[i].red, palette[i].green, palette[i].blue});
  if (out.ColourType == PNG_COLOR_TYPE_PALETTE) {
    // One byte per pixel, however many bits the file packs it into.
    png_set_packing(png);
    Image& image = out.Picture;
    image.Width = out.Width;
    image.Height = out.Height;
    image.Pixels.resize(static_cast<std::size_t>(image.Width) * image.Height);
    rows.resize(image.Height);
    for (int y = 0; y < image.Height; ++y)
      rows[y] = image.Pixels.data() + static_cast<std::size_t>(y) * image.Width;
    png_read_image(png, rows.data());
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return out;
}

// An indexed PNG as its palette indices; an empty image when the file is
// missing or not an indexed PNG.
inline Image ReadPng(const std::filesystem::path& path) {
  return ReadPngFile(path).Picture;
}

// The graphics screen of this process.
inline Image CurrentScreen() {
  const platform::FrameBuffer& fb = platform::TheMachine().Graphics;
  return {fb.Width, fb.Height, std::vector<uint8_t>(fb.Pixels.begin(), fb.Pixels.end())};
}

// Empty when the two images agree inside (x1, y1)-(x2, y2); otherwise the
// first pixel that differs, with both colours.
inline std::string FirstDifference(const Image& expected, const Image& actual, int x1, int y1,
                                   int x2, int y2) {
  if (actual.Width != expected.Width || actual.Height != expected.Height)
    return "size: expected " + std::to_string(expected.Width) + "x" +
           std::to_string(expected.Height) + ", got " + std::to_string(actual.Width) + "x" +
           std::to_string(actual.Height);
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (expected.At(x, y) != actual.At(x, y))
        return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + "): expected " +
               std::to_string(expected.At(x, y)) + ", got " + std::to_string(actual.At(x, y));
  return "";
}

inline std::string FirstDifference(const Image& expected, const Image& actual) {
  return FirstDifference(expected, actual, 0, 0, expected.Width - 1, expected.Height - 1);
}

}  // namespace screens
