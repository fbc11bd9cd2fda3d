#include "platform/png_writer.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <span>

#include "platform/files.h"

namespace platform {

namespace {

// Two pixels to a byte, and a filter byte (0: none) before each row.
std::size_t RowBytes(int width) {
  return 1 + (static_cast<std::size_t>(width) + 1) / 2;
}

// Packs the rows of an image width x height into PNG rows at out, which may
// be the image itself as long as a PNG row is shorter than an image row:
// then every row but the first lands before the pixels still to be read,
// and the first is packed aside and copied.
void PackRows(const uint8_t* pixels, int width, int height, uint8_t* out) {
  const std::size_t stride = RowBytes(width);
  std::vector<uint8_t> first(stride);
  for (int y = 0; y < height; ++y) {
    const uint8_t* p = pixels + static_cast<std::size_t>(y) * width;
    uint8_t* const row = y == 0 && out == pixels ? first.data() : out + y * stride;
    uint8_t* r = row;
    *r++ = 0;
    int x = 0;
    for (; x + 1 < width; x += 2) *r++ = static_cast<uint8_t>((p[x] & 15) << 4 | (p[x + 1] & 15));
    if (x < width) *r = static_cast<uint8_t>((p[x] & 15) << 4);
    if (row == first.data()) std::memcpy(out, first.data(), stride);
  }
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// A chunk: length, type, data and the CRC of type and data.
void Chunk(std::vector<uint8_t>& out, const char* type, const uint8_t* data, std::size_t size) {
  Put32(out, static_cast<uint32_t>(size));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data, data + size);
  Put32(out, static_cast<uint32_t>(libdeflate_crc32(0, out.data() + start, size + 4)));
}

struct FreeCompressor {
  void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

// The file around packed rows of size bytes, bitDepth bits a pixel.
std::vector<uint8_t> Assemble(int width, int height, int bitDepth, std::span<const Rgb> palette,
                              const uint8_t* rows, std::size_t size, int level = 1) {
  // By default the fastest level: pictures of whole worlds are millions of
  // pixels, mostly runs of one colour, which it packs nearly as well.
  const std::unique_ptr<libdeflate_compressor, FreeCompressor> compressor(
      libdeflate_alloc_compressor(level));
  if (!compressor) return {};
  // Only the part written is ever touched, however large the bound.
  const std::size_t bound = libdeflate_zlib_compress_bound(compressor.get(), size);
  const std::unique_ptr<uint8_t[]> deflated(new uint8_t[bound]);
  const std::size_t length =
      libdeflate_zlib_compress(compressor.get(), rows, size, deflated.get(), bound);
  if (length == 0) return {};

  std::vector<uint8_t> out = {137, 'P', 'N', 'G', '\r', '\n', 26, '\n'};
  out.reserve(length + 1024);
  const uint8_t header[13] = {static_cast<uint8_t>(width >> 24),
                              static_cast<uint8_t>(width >> 16),
                              static_cast<uint8_t>(width >> 8),
                              static_cast<uint8_t>(width),
                              static_cast<uint8_t>(height >> 24),
                              static_cast<uint8_t>(height >> 16),
                              static_cast<uint8_t>(height >> 8),
                              static_cast<uint8_t>(height),
                              static_cast<uint8_t>(bitDepth),
                              3,  // colour type: indexed
                              0,
                              0,
                              0};  // deflate, adaptive filtering, no interlace
  Chunk(out, "IHDR", header, sizeof header);
  std::vector<uint8_t> colours;
  for (const Rgb& c : palette) colours.insert(colours.end(), {c.R, c.G, c.B});
  Chunk(out, "PLTE", colours.data(), colours.size());
  // Chunks of a megabyte, far below the largest a chunk may be.
  constexpr std::size_t ChunkBytes = 1 << 20;
  for (std::size_t at = 0; at < length; at += ChunkBytes) {
    Chunk(out, "IDAT", deflated.get() + at, std::min(ChunkBytes, length - at));
  }
  Chunk(out, "IEND", nullptr, 0);
  return out;
}

bool Fits(const IndexedImage& image) {
  if (image.Width <= 0 || image.Height <= 0 ||
      image.Pixels.size() != static_cast<std::size_t>(image.Width) * image.Height)
    return false;
  return std::all_of(image.Pixels.begin(), image.Pixels.end(), [](uint8_t p) { return p <= 15; });
}

}  // namespace

bool WritePng(const std::string& path, const IndexedImage& image) {
  const std::vector<uint8_t> bytes = EncodePng(image);
  return !bytes.empty() && WriteFileAtomically(path, bytes);
}

std::vector<uint8_t> EncodePng(const IndexedImage& image) {
  if (!Fits(image)) return {};
  std::vector<uint8_t> rows(RowBytes(image.Width) * image.Height);
  PackRows(image.Pixels.data(), image.Width, image.Height, rows.data());
  return Assemble(image.Width, image.Height, 4, image.Palette, rows.data(), rows.size());
}

std::vector<uint8_t> EncodePng(Surface&& picture) {
  Surface taken = std::move(picture);
  if (taken.Width <= 0 || taken.Height <= 0) return {};
  uint8_t* rows = taken.Pixels.data();
  // A picture up to three pixels wide has rows no longer than the PNG's;
  // it is small.
  std::vector<uint8_t> narrow;
  if (RowBytes(taken.Width) >= static_cast<std::size_t>(taken.Width)) {
    narrow.resize(RowBytes(taken.Width) * taken.Height);
    rows = narrow.data();
  }
  PackRows(taken.Pixels.data(), taken.Width, taken.Height, rows);
  return Assemble(taken.Width, taken.Height, 4, PaletteRgb(taken.Palette), rows,
                  RowBytes(taken.Width) * static_cast<std::size_t>(taken.Height));
}

std::vector<uint8_t> EncodePng(Surface&& picture, std::span<const Rgb> palette, int level) {
  Surface taken = std::move(picture);
  if (taken.Width <= 0 || taken.Height <= 0 || palette.size() > 256) return {};
  // Every byte names a colour: those beyond the palette given are black.
  std::array<Rgb, 256> colours{};
  std::copy(palette.begin(), palette.end(), colours.begin());
  // A filter byte (0: none) before each row of one byte a pixel.
  const std::size_t stride = static_cast<std::size_t>(taken.Width) + 1;
  std::vector<uint8_t> rows(stride * taken.Height);
  for (int y = 0; y < taken.Height; ++y)
    std::memcpy(rows.data() + y * stride + 1,
                taken.Pixels.data() + static_cast<std::size_t>(y) * taken.Width, taken.Width);
  return Assemble(taken.Width, taken.Height, 8, colours, rows.data(), rows.size(),
                  std::clamp(level, 1, 12));
}

}  // namespace platform
