#include "platform/png_writer.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/files.h"
#include "platform/thread_pool.h"

namespace platform {

namespace {

// zlib's level 3: on our pictures, mostly runs of one colour, it packs
// about as tightly as libdeflate's level 1 did and is no slower than its
// own level 1; unlike libdeflate it can end a piece of a stream on a byte
// without ending the stream.
constexpr int Level = 3;
// About this many bytes of PNG rows to a band: enough for deflate's window
// to matter little at the cuts, few enough that every core gets some.
constexpr std::size_t BandBytes = 256 << 10;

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

// One band's rows deflated on their own: raw deflate blocks that end on a
// byte (an empty stored block after them) without ending the stream,
// unless the band is the last; with the Adler-32 of the rows.
struct Piece {
  std::vector<uint8_t> Bytes;
  uint32_t Adler = 0;
  std::size_t Length = 0;
  bool Done = false;
};

Piece Deflate(const uint8_t* rows, std::size_t size, bool last) {
  Piece piece;
  piece.Length = size;
  piece.Adler = libdeflate_adler32(1, rows, size);
  z_stream z{};
  if (deflateInit2(&z, Level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return piece;
  // The bound covers the flush's few bytes; only what is written is touched.
  const std::size_t bound = deflateBound(&z, static_cast<uLong>(size)) + 16;
  const std::unique_ptr<uint8_t[]> out(new uint8_t[bound]);
  z.next_in = const_cast<uint8_t*>(rows);
  z.avail_in = static_cast<uInt>(size);
  z.next_out = out.get();
  z.avail_out = static_cast<uInt>(bound);
  const int result = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
  const bool whole = z.avail_in == 0 && (last ? result == Z_STREAM_END : result == Z_OK);
  piece.Bytes.assign(out.get(), out.get() + (bound - z.avail_out));
  deflateEnd(&z);
  piece.Done = whole;
  return piece;
}

std::array<uint8_t, 13> Header(int width, int height) {
  auto b = [](int v, int shift) { return static_cast<uint8_t>(v >> shift); };
  return {b(width, 24),
          b(width, 16),
          b(width, 8),
          b(width, 0),
          b(height, 24),
          b(height, 16),
          b(height, 8),
          b(height, 0),
          4,  // bit depth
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

std::vector<uint8_t> EncodePngBands(int width, int height, const std::array<Rgb, 16>& palette,
                                    int bandRows, int threads, const PngBand& band) {
  if (width <= 0 || height <= 0 || bandRows < 1) return {};
  const std::size_t stride = PngRowBytes(width);
  const std::size_t bands = (static_cast<std::size_t>(height) + bandRows - 1) / bandRows;
  std::vector<Piece> pieces(bands);
  RunJobs(bands, threads, [&](std::size_t i) {
    const int top = static_cast<int>(i) * bandRows;
    const int rows = std::min(bandRows, height - top);
    const std::size_t size = stride * static_cast<std::size_t>(rows);
    const std::unique_ptr<uint8_t[]> packed(new uint8_t[size]);
    band(top, rows, packed.get());
    pieces[i] = Deflate(packed.get(), size, i + 1 == bands);
  });
  std::size_t length = 0;
  for (const Piece& p : pieces) {
    if (!p.Done) return {};
    length += p.Bytes.size();
  }

  std::vector<uint8_t> out = {137, 'P', 'N', 'G', '\r', '\n', 26, '\n'};
  out.reserve(length + 1024);
  const std::array<uint8_t, 13> header = Header(width, height);
  Chunk(out, "IHDR", header.data(), header.size());
  std::array<uint8_t, 48> colours;
  for (int i = 0; i < 16; ++i) {
    colours[3 * i] = palette[i].R;
    colours[3 * i + 1] = palette[i].G;
    colours[3 * i + 2] = palette[i].B;
  }
  Chunk(out, "PLTE", colours.data(), colours.size());
  // The zlib header (deflate, 32 KB window, a fast level), each band's piece
  // as an IDAT chunk of its own, and the Adler-32 of all rows, made from
  // the bands' own.
  const uint8_t zlibHeader[2] = {0x78, 0x5E};
  Chunk(out, "IDAT", zlibHeader, sizeof zlibHeader);
  uint32_t adler = 1;
  for (Piece& p : pieces) {
    Chunk(out, "IDAT", p.Bytes.data(), p.Bytes.size());
    adler = static_cast<uint32_t>(adler32_combine(adler, p.Adler, static_cast<z_off_t>(p.Length)));
    std::vector<uint8_t>().swap(p.Bytes);
  }
  std::vector<uint8_t> trailer;
  Put32(trailer, adler);
  Chunk(out, "IDAT", trailer.data(), trailer.size());
  Chunk(out, "IEND", nullptr, 0);
  return out;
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

}  // namespace platform
