#include "platform/png_writer.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <span>

#include "platform/deflate_end.h"
#include "platform/files.h"
#include "platform/thread_pool.h"

namespace platform {

namespace {

// By default the fastest level: pictures of whole worlds are millions of
// pixels, mostly runs of one colour, which it packs nearly as well.
constexpr int Level = 1;
// About this many bytes of PNG rows to a band: enough for deflate's window
// to matter little at the cuts, few enough that every core gets some.
constexpr std::size_t BandBytes = 256 << 10;

struct FreeCompressor {
  void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

// The Adler-32 of two pieces one after the other from theirs and the
// second's length, as zlib's adler32_combine makes it.
uint32_t CombineAdler(uint32_t first, uint32_t second, std::size_t secondLength) {
  constexpr uint32_t Base = 65521;
  const auto rem = static_cast<uint32_t>(secondLength % Base);
  uint32_t sum1 = first & 0xFFFF;
  uint32_t sum2 = static_cast<uint32_t>((uint64_t{rem} * sum1) % Base);
  sum1 += (second & 0xFFFF) + Base - 1;
  sum2 += (first >> 16) + (second >> 16) + Base - rem;
  if (sum1 >= Base) sum1 -= Base;
  if (sum1 >= Base) sum1 -= Base;
  if (sum2 >= 2 * Base) sum2 -= 2 * Base;
  if (sum2 >= Base) sum2 -= Base;
  return sum1 | sum2 << 16;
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

// One band's rows deflated on their own, with the Adler-32 of the rows:
// the band's whole stream for the last band; for the others, its last
// block made not the last and an empty stored block after it, which ends
// the piece on a byte, so that the next band's piece may follow.
struct Piece {
  std::vector<uint8_t> Bytes;
  uint32_t Adler = 0;
  std::size_t Length = 0;
  bool Done = false;
};

Piece Deflate(const uint8_t* rows, std::size_t size, bool last, int level) {
  Piece piece;
  piece.Length = size;
  piece.Adler = libdeflate_adler32(1, rows, size);
  // Each thread keeps its compressors and its room for the output, so that
  // a band does not pay for fresh memory.
  thread_local std::array<std::unique_ptr<libdeflate_compressor, FreeCompressor>, 13> compressors;
  thread_local std::vector<uint8_t> out;
  auto& compressor = compressors[static_cast<std::size_t>(level)];
  if (!compressor) compressor.reset(libdeflate_alloc_compressor(level));
  if (!compressor) return piece;
  const std::size_t bound = libdeflate_deflate_compress_bound(compressor.get(), size);
  if (out.size() < bound) out.resize(bound);
  const std::size_t length =
      libdeflate_deflate_compress(compressor.get(), rows, size, out.data(), bound);
  if (length == 0) return piece;
  piece.Bytes.assign(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(length));
  if (!last) {
    const std::optional<DeflateEnd> end = FindDeflateEnd(piece.Bytes);
    if (!end) return piece;
    piece.Bytes[end->FinalHeaderBit / 8] &= static_cast<uint8_t>(~(1u << end->FinalHeaderBit % 8));
    // A stored block's header of three zero bits, then to the next byte,
    // and its length 0.
    if (end->EndBit % 8 != 0)
      piece.Bytes[end->EndBit / 8] &= static_cast<uint8_t>((1u << end->EndBit % 8) - 1);
    piece.Bytes.resize((end->EndBit + 3 + 7) / 8, 0);
    piece.Bytes.insert(piece.Bytes.end(), {0x00, 0x00, 0xFF, 0xFF});
  }
  piece.Done = true;
  return piece;
}

std::array<uint8_t, 13> Header(int width, int height, int bitDepth) {
  auto b = [](int v, int shift) { return static_cast<uint8_t>(v >> shift); };
  return {b(width, 24),
          b(width, 16),
          b(width, 8),
          b(width, 0),
          b(height, 24),
          b(height, 16),
          b(height, 8),
          b(height, 0),
          static_cast<uint8_t>(bitDepth),
          3,  // colour type: indexed
          0,
          0,
          0};  // deflate, adaptive filtering, no interlace
}

bool Fits(const IndexedImage& image) {
  if (image.Width <= 0 || image.Height <= 0 ||
      image.Pixels.size() != static_cast<std::size_t>(image.Width) * image.Height)
    return false;
  return std::all_of(image.Pixels.begin(), image.Pixels.end(), [](uint8_t p) { return p <= 15; });
}

}  // namespace

std::size_t PngRowBytes(int width) {
  return 1 + (static_cast<std::size_t>(width) + 1) / 2;
}

void PackPngRows(const uint8_t* pixels, int width, int rows, uint8_t* out) {
  const std::size_t stride = PngRowBytes(width);
  for (int y = 0; y < rows; ++y) {
    const uint8_t* p = pixels + static_cast<std::size_t>(y) * width;
    uint8_t* r = out + y * stride;
    *r++ = 0;
    int x = 0;
    for (; x + 1 < width; x += 2) *r++ = static_cast<uint8_t>((p[x] & 15) << 4 | (p[x + 1] & 15));
    if (x < width) *r = static_cast<uint8_t>((p[x] & 15) << 4);
  }
}

int PngBandRows(int width) {
  return static_cast<int>(std::max<std::size_t>(1, BandBytes / PngRowBytes(width)));
}

namespace {

// The file of a picture whose PNG rows, stride bytes each, come band by
// band, bitDepth bits a pixel in the palette, deflated at level.
std::vector<uint8_t> EncodeRows(int width, int height, int bitDepth, std::span<const Rgb> palette,
                                std::size_t stride, int bandRows, int threads, int level,
                                const PngBand& band) {
  if (width <= 0 || height <= 0 || bandRows < 1) return {};
  const std::size_t bands = (static_cast<std::size_t>(height) + bandRows - 1) / bandRows;
  std::vector<Piece> pieces(bands);
  RunJobs(bands, threads, [&](std::size_t i) {
    const int top = static_cast<int>(i) * bandRows;
    const int rows = std::min(bandRows, height - top);
    const std::size_t size = stride * static_cast<std::size_t>(rows);
    thread_local std::vector<uint8_t> packed;
    if (packed.size() < size) packed.resize(size);
    band(top, rows, packed.data());
    pieces[i] = Deflate(packed.data(), size, i + 1 == bands, level);
  });
  std::size_t length = 0;
  for (const Piece& p : pieces) {
    if (!p.Done) return {};
    length += p.Bytes.size();
  }

  std::vector<uint8_t> out = {137, 'P', 'N', 'G', '\r', '\n', 26, '\n'};
  out.reserve(length + 1024);
  const std::array<uint8_t, 13> header = Header(width, height, bitDepth);
  Chunk(out, "IHDR", header.data(), header.size());
  std::vector<uint8_t> colours;
  for (const Rgb& c : palette) colours.insert(colours.end(), {c.R, c.G, c.B});
  Chunk(out, "PLTE", colours.data(), colours.size());
  // The zlib header (deflate, 32 KB window, no level told), each band's
  // piece as an IDAT chunk of its own, and the Adler-32 of all rows, made
  // from the bands' own.
  const uint8_t zlibHeader[2] = {0x78, 0x01};
  Chunk(out, "IDAT", zlibHeader, sizeof zlibHeader);
  uint32_t adler = 1;
  for (Piece& p : pieces) {
    Chunk(out, "IDAT", p.Bytes.data(), p.Bytes.size());
    adler = CombineAdler(adler, p.Adler, p.Length);
    std::vector<uint8_t>().swap(p.Bytes);
  }
  std::vector<uint8_t> trailer;
  Put32(trailer, adler);
  Chunk(out, "IDAT", trailer.data(), trailer.size());
  Chunk(out, "IEND", nullptr, 0);
  return out;
}

}  // namespace

std::vector<uint8_t> EncodePngBands(int width, int height, const std::array<Rgb, 16>& palette,
                                    int bandRows, int threads, const PngBand& band) {
  return EncodeRows(width, height, 4, palette, PngRowBytes(width), bandRows, threads, Level, band);
}

bool WritePng(const std::string& path, const IndexedImage& image) {
  const std::vector<uint8_t> bytes = EncodePng(image);
  return !bytes.empty() && WriteFileAtomically(path, bytes);
}

std::vector<uint8_t> EncodePng(const IndexedImage& image) {
  if (!Fits(image)) return {};
  return EncodePngBands(image.Width, image.Height, image.Palette, PngBandRows(image.Width), 1,
                        [&](int top, int rows, uint8_t* out) {
                          PackPngRows(
                              image.Pixels.data() + static_cast<std::size_t>(top) * image.Width,
                              image.Width, rows, out);
                        });
}

std::vector<uint8_t> EncodePng(Surface&& picture, int threads) {
  const Surface taken = std::move(picture);
  return EncodePngBands(taken.Width, taken.Height, PaletteRgb(taken.Palette),
                        PngBandRows(taken.Width), threads, [&](int top, int rows, uint8_t* out) {
                          PackPngRows(
                              taken.Pixels.data() + static_cast<std::size_t>(top) * taken.Width,
                              taken.Width, rows, out);
                        });
}

std::vector<uint8_t> EncodePng(Surface&& picture, std::span<const Rgb> palette, int level,
                               int threads) {
  const Surface taken = std::move(picture);
  if (palette.size() > 256) return {};
  // Every byte names a colour: those beyond the palette given are black.
  std::array<Rgb, 256> colours{};
  std::copy(palette.begin(), palette.end(), colours.begin());
  // A filter byte (0: none) before each row of one byte a pixel.
  const std::size_t stride = static_cast<std::size_t>(std::max(taken.Width, 0)) + 1;
  const int bandRows = static_cast<int>(std::max<std::size_t>(1, BandBytes / stride));
  return EncodeRows(taken.Width, taken.Height, 8, colours, stride, bandRows, threads,
                    std::clamp(level, 1, 12), [&](int top, int rows, uint8_t* out) {
                      for (int y = 0; y < rows; ++y) {
                        out[y * stride] = 0;
                        std::memcpy(
                            out + y * stride + 1,
                            taken.Pixels.data() + static_cast<std::size_t>(top + y) * taken.Width,
                            static_cast<std::size_t>(taken.Width));
                      }
                    });
}

}  // namespace platform
