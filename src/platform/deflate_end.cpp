/*
 * Walks a raw deflate stream block by block to learn the bit where its final block starts and the
 * bit where it ends, producing no output. A bit reader holds the one position that all steps
 * advance, and a decoding table turns the bits ahead into symbols. Stored blocks are skipped by
 * their length; for the other two kinds a pair of codes is built first, fixed or read from the
 * block, and then followed to the end-of-block symbol. Running out of bits or meeting an
 * impossible value ends the whole walk without a result.
 */
#include "platform/deflate_end.h"

#include <array>
#include <bit>
#include <cstring>
#include <vector>

namespace platform {

namespace {

static_assert(std::endian::native == std::endian::little,
              "eight bytes read at once hold the stream's next bits lowest first");

// Bits in the order deflate packs them: from the lowest of each byte.
class BitReader {
 public:
  explicit BitReader(std::span<const uint8_t> data) : data_(data) {}
  std::size_t Position() const { return bit_; }
  bool Has(std::size_t bits) const { return bit_ + bits <= data_.size() * 8; }
  // The next `count` (at most 25) bits, past the end read as zeros.
  uint32_t Peek(int count) const {
    const std::size_t byte = bit_ / 8;
    uint64_t v = 0;
    // The eight-byte load needs eight bytes left; nearer the end the bytes are gathered one by one
    // into the same order.
    if (byte + 8 <= data_.size()) {
      std::memcpy(&v, data_.data() + byte, 8);
    } else {
      for (std::size_t i = 0; byte + i < data_.size(); ++i)
        v |= uint64_t{data_[byte + i]} << (8 * i);
    }
    return static_cast<uint32_t>(v >> (bit_ % 8)) & ((1u << count) - 1);
  }
  void Skip(std::size_t count) { bit_ += count; }
  // Neither this nor Skip checks the end, so callers ask Has first.
  uint32_t Take(int count) {
    const uint32_t v = Peek(count);
    bit_ += static_cast<std::size_t>(count);
    return v;
  }
  // Rounds up: bit 11 becomes 16, and 16 stays 16.
  void ToByte() { bit_ = (bit_ + 7) / 8 * 8; }

 private:
  std::span<const uint8_t> data_;
  std::size_t bit_ = 0;
};

constexpr int MaxBits = 15;

// A Huffman code: a table of the codes of up to TableBits bits by the next
// TableBits bits of the stream (symbol, and length; 0 where none), and the
// canonical order of all codes for the longer ones.
class Code {
 public:
  // Lengths may be at most MaxBits. Sets that leave codes unused are accepted, and Decode answers
  // -1 for those codes.
  bool Build(const uint8_t* lengths, int count) {
    perLength_.fill(0);
    for (int s = 0; s < count; ++s) ++perLength_[lengths[s]];
    perLength_[0] = 0;
    // Over-subscribed lengths make no code.
    int left = 1;
    // left counts the codes still free at each length. Three codes of length 1 give 2 - 3 = -1 and
    // are refused.
    for (int l = 1; l <= MaxBits; ++l) {
      left = left * 2 - perLength_[l];
      if (left < 0) return false;
    }
    // Each length's first place in symbols_. Lengths 2, 1, 2 for symbols 0, 1, 2 give the order 1,
    // 0, 2 and the codes 10, 0, 11.
    std::array<int, MaxBits + 2> offsets{};
    for (int l = 1; l <= MaxBits; ++l) offsets[l + 1] = offsets[l] + perLength_[l];
    symbols_.assign(static_cast<std::size_t>(count), 0);
    for (int s = 0; s < count; ++s)
      if (lengths[s] != 0) symbols_[offsets[lengths[s]]++] = static_cast<uint16_t>(s);
    table_.fill(0);
    int code = 0, index = 0;
    for (int l = 1; l <= TableBits; ++l) {
      for (int i = 0; i < perLength_[l]; ++i, ++code, ++index) {
        // A code's highest bit comes first in the stream but lowest in Peek, so the index is the
        // code reversed. Code 110 becomes 011 and fills entries 3, 11, 19 and so on, one for each
        // value of the six bits after it.
        int reversed = 0;
        for (int b = 0; b < l; ++b) reversed |= ((code >> b) & 1) << (l - 1 - b);
        for (int fill = reversed; fill < (1 << TableBits); fill += 1 << l)
          table_[fill] = static_cast<uint16_t>(symbols_[index] | l << 10);
      }
      code <<= 1;
    }
    return true;
  }
  // The next symbol, -1 where the bits make none.
  int Decode(BitReader& in) const {
    const uint16_t e = table_[in.Peek(TableBits)];
    if (const int length = e >> 10; length != 0) {
      // Peek pads with zeros past the end, so a match may rest on bits that don't exist.
      if (!in.Has(static_cast<std::size_t>(length))) return -1;
      in.Skip(static_cast<std::size_t>(length));
      return e & 0x3FF;
    }
    // Longer codes bit by bit, in canonical order.
    int code = 0, first = 0, index = 0;
    // Peek moved nothing, so this starts again at the code's first bit. first is the lowest code
    // of length l, and code - first is the rank among the codes of that length.
    for (int l = 1; l <= MaxBits; ++l) {
      if (!in.Has(1)) return -1;
      code |= static_cast<int>(in.Take(1));
      const int count = perLength_[l];
      if (code - first < count) return symbols_[index + code - first];
      index += count;
      first = (first + count) << 1;
      code <<= 1;
    }
    return -1;
  }

 private:
  static constexpr int TableBits = 9;
  std::array<int, MaxBits + 1> perLength_{};
  std::vector<uint16_t> symbols_;
  // The symbol sits in the low ten bits and the length above them.
  std::array<uint16_t, 1 << TableBits> table_{};
};

constexpr std::array<uint8_t, 29> LengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};

// Walks the codes of a Huffman block up to its end-of-block code.
bool WalkCodes(BitReader& in, const Code& lengths, const Code& distances) {
  for (;;) {
    const int symbol = lengths.Decode(in);
    // The fixed code also assigns 286 and 287, which stand for no length.
    if (symbol < 0 || symbol > 285) return false;
    if (symbol == 256) return true;
    if (symbol < 256) continue;
    const int extra = LengthExtra[symbol - 257];
    if (!in.Has(static_cast<std::size_t>(extra))) return false;
    in.Skip(static_cast<std::size_t>(extra));
    const int distance = distances.Decode(in);
    if (distance < 0 || distance > 29) return false;
    // Symbols 4 and 5 carry one extra bit, 29 carries 13.
    const int distanceExtra = distance < 4 ? 0 : distance / 2 - 1;
    if (!in.Has(static_cast<std::size_t>(distanceExtra))) return false;
    in.Skip(static_cast<std::size_t>(distanceExtra));
  }
}

bool FixedCodes(Code& lengths, Code& distances) {
  std::array<uint8_t, 288> l{};
  for (int s = 0; s < 288; ++s) l[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
  std::array<uint8_t, 30> d{};
  // Thirty of the 32 five-bit codes are assigned; the other two fail in Decode.
  d.fill(5);
  return lengths.Build(l.data(), 288) && distances.Build(d.data(), 30);
}

bool DynamicCodes(BitReader& in, Code& lengths, Code& distances) {
  if (!in.Has(14)) return false;
  const int literals = static_cast<int>(in.Take(5)) + 257;
  const int distanceCount = static_cast<int>(in.Take(5)) + 1;
  const int codeLengths = static_cast<int>(in.Take(4)) + 4;
  if (literals > 286 || distanceCount > 30) return false;
  constexpr std::array<uint8_t, 19> order{16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                          11, 4,  12, 3, 13, 2, 14, 1, 15};
  std::array<uint8_t, 19> lengthsOfLengths{};
  if (!in.Has(static_cast<std::size_t>(3 * codeLengths))) return false;
  // Lengths not sent stay zero, meaning the symbol is unused.
  for (int i = 0; i < codeLengths; ++i)
    lengthsOfLengths[order[i]] = static_cast<uint8_t>(in.Take(3));
  Code lengthCode;
  if (!lengthCode.Build(lengthsOfLengths.data(), 19)) return false;
  // Both sets of lengths share one array because a repeat may run from the first into the second.
  std::array<uint8_t, 286 + 30> all{};
  for (int n = 0; n < literals + distanceCount;) {
    const int symbol = lengthCode.Decode(in);
    if (symbol < 0) return false;
    if (symbol < 16) {
      all[n++] = static_cast<uint8_t>(symbol);
      continue;
    }
    int repeat = 0;
    uint8_t value = 0;
    if (symbol == 16) {
      if (n == 0 || !in.Has(2)) return false;
      value = all[n - 1], repeat = 3 + static_cast<int>(in.Take(2));
    } else if (symbol == 17) {
      if (!in.Has(3)) return false;
      repeat = 3 + static_cast<int>(in.Take(3));
    } else {
      if (!in.Has(7)) return false;
      repeat = 11 + static_cast<int>(in.Take(7));
    }
    // Keeps a repeat from writing past the announced lengths.
    if (n + repeat > literals + distanceCount) return false;
    while (repeat-- > 0) all[n++] = value;
  }
  if (all[256] == 0) return false;  // a block needs its end
  return lengths.Build(all.data(), literals) &&
         distances.Build(all.data() + literals, distanceCount);
}

}  // namespace

std::optional<DeflateEnd> FindDeflateEnd(std::span<const uint8_t> data) {
  BitReader in(data);
  Code lengths, distances;
  for (;;) {
    if (!in.Has(3)) return std::nullopt;
    const std::size_t header = in.Position();
    const bool final = in.Take(1) != 0;
    const uint32_t type = in.Take(2);
    if (type == 0) {
      in.ToByte();
      if (!in.Has(32)) return std::nullopt;
      // The second field must be the complement of the first: length 0x0005 goes with 0xFFFA.
      const uint32_t length = in.Take(16), check = in.Take(16);
      if ((length ^ 0xFFFF) != check || !in.Has(8 * std::size_t{length})) return std::nullopt;
      in.Skip(8 * std::size_t{length});
    } else if (type == 1 || type == 2) {
      if (!(type == 1 ? FixedCodes(lengths, distances) : DynamicCodes(in, lengths, distances)) ||
          !WalkCodes(in, lengths, distances))
        return std::nullopt;
    } else {
      return std::nullopt;
    }
    if (final) return DeflateEnd{header, in.Position()};
  }
}

}  // namespace platform
