#include "platform/png_writer.h"

#include <png.h>

#include "platform/files.h"

namespace platform {

namespace {

bool Fits(const IndexedImage& image) {
  if (image.Width <= 0 || image.Height <= 0 ||
      image.Pixels.size() != static_cast<std::size_t>(image.Width) * image.Height)
    return false;
  for (uint8_t p : image.Pixels)
    if (p > 15) return false;
  return true;
}

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void NoFlush(png_structp) {}

// Kept free of objects with destructors: libpng reports errors by longjmp.
bool Encode(std::vector<uint8_t>* memory, const IndexedImage& image) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, memory, AppendBytes, NoFlush);
  // The fastest deflate: pictures of whole worlds are millions of pixels,
  // mostly runs of one colour, which it packs nearly as well.
  png_set_compression_level(png, 1);
  png_set_IHDR(png, info, image.Width, image.Height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color palette[16];
  for (int i = 0; i < 16; ++i)
    palette[i] = {image.Palette[i].R, image.Palette[i].G, image.Palette[i].B};
  png_set_PLTE(png, info, palette, 16);
  png_write_info(png, info);
  for (int y = 0; y < image.Height; ++y)
    png_write_row(png, &image.Pixels[static_cast<std::size_t>(y) * image.Width]);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WritePng(const std::string& path, const IndexedImage& image) {
  const std::vector<uint8_t> bytes = EncodePng(image);
  return !bytes.empty() && WriteFileAtomically(path, bytes);
}

std::vector<uint8_t> EncodePng(const IndexedImage& image) {
  std::vector<uint8_t> bytes;
  if (!Fits(image) || !Encode(&bytes, image)) return {};
  return bytes;
}

}  // namespace platform
