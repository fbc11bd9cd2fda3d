/*
 * Computes SHA-256 digests, in one call or part by part. A stream holds the eight state words, the
 * bytes of an unfinished block and the total length; Add hands whole 64-byte blocks to the block
 * function chosen at construction, and Digest pads what is left and hands it on the same way. The
 * block functions, one in plain C++ and one with the x86-64 SHA instructions, take and leave the
 * state in the same word order, so the stream works alike with either. The one-call functions are
 * a stream used once.
 */
#include "platform/sha256.h"

#include <algorithm>
#include <bit>

#if defined(__x86_64__)
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace platform {

namespace {

constexpr std::array<uint32_t, 64> K = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

using State = std::array<uint32_t, 8>;
using Blocks = void (*)(State& h, const uint8_t* data, std::size_t blocks);

// Works one 64-byte block into the state. The eighth working variable is k, since h names the
// state.
void Compress(State& h, const uint8_t* block) {
  std::array<uint32_t, 64> w;
  for (int i = 0; i < 16; ++i)
    w[i] = uint32_t{block[4 * i]} << 24 | uint32_t{block[4 * i + 1]} << 16 |
           uint32_t{block[4 * i + 2]} << 8 | uint32_t{block[4 * i + 3]};
  // Each word needs those 2, 7, 15 and 16 places before it, so the schedule is filled upwards.
  for (int i = 16; i < 64; ++i) {
    const uint32_t s0 = std::rotr(w[i - 15], 7) ^ std::rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
    const uint32_t s1 = std::rotr(w[i - 2], 17) ^ std::rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
    w[i] = w[i - 16] + s0 + w[i - 7] + s1;
  }
  uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], k = h[7];
  for (int i = 0; i < 64; ++i) {
    const uint32_t t1 = k + (std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25)) +
                        ((e & f) ^ (~e & g)) + K[i] + w[i];
    const uint32_t t2 =
        (std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
    // Shifted from the last variable to the first, so that each is read before it is overwritten.
    k = g;
    g = f;
    f = e;
    e = d + t1;
    d = c;
    c = b;
    b = a;
    a = t1 + t2;
  }
  h[0] += a;
  h[1] += b;
  h[2] += c;
  h[3] += d;
  h[4] += e;
  h[5] += f;
  h[6] += g;
  h[7] += k;
}

void PortableBlocks(State& h, const uint8_t* data, std::size_t blocks) {
  for (std::size_t i = 0; i < blocks; ++i) Compress(h, data + 64 * i);
}

#if defined(__x86_64__)
// The SHA extensions work on the state as the two halves ABEF and CDGH and
// on four message words at a time; the schedule of 64 words is kept in four
// registers, each computed from the four before it.
__attribute__((target("sha,sse4.1,ssse3"))) void ShaBlocks(State& h, const uint8_t* data,
                                                           std::size_t blocks) {
  // Reverses the bytes within each 32-bit word, as the message is big-endian and the processor
  // little-endian: bytes 01 02 03 04 load as 0x01020304.
  const __m128i byteSwap = _mm_set_epi64x(0x0c0d0e0f08090a0bULL, 0x0405060700010203ULL);
  __m128i tmp = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&h[0])), 0xB1);
  __m128i state1 =
      _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&h[4])), 0x1B);
  __m128i state0 = _mm_alignr_epi8(tmp, state1, 8);  // ABEF
  state1 = _mm_blend_epi16(state1, tmp, 0xF0);       // CDGH
  for (std::size_t b = 0; b < blocks; ++b, data += 64) {
    // Kept because the state from before the block is added to the result of its 64 rounds.
    const __m128i abef = state0, cdgh = state1;
    __m128i m[4];
    for (int i = 0; i < 4; ++i)
      m[i] = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 16 * i)),
                              byteSwap);
      // Unrolled, the four message registers stay registers.
#pragma GCC unroll 16
    for (int g = 0; g < 16; ++g) {
      // Group g covers rounds 4g to 4g+3: g = 5 takes m[1] and K[20] to K[23].
      __m128i msg =
          _mm_add_epi32(m[g % 4], _mm_loadu_si128(reinterpret_cast<const __m128i*>(&K[4 * g])));
      // Two rounds on the low two words of msg. The result is the new ABEF and the old ABEF serves
      // as CDGH, so the two registers swap roles here and swap back in the second call, which
      // takes the upper two words.
      state1 = _mm_sha256rnds2_epu32(state1, state0, msg);
      // Finishes the words of the next group, which msg1 began two groups earlier. At g = 3 these
      // are words 16 to 19, and the shifted pair supplies words 9 to 12, seven places back; g = 14
      // makes the last four.
      if (g >= 3 && g < 15) {
        __m128i& next = m[(g + 1) % 4];
        next = _mm_add_epi32(next, _mm_alignr_epi8(m[g % 4], m[(g + 3) % 4], 4));
        next = _mm_sha256msg2_epu32(next, m[g % 4]);
      }
      state0 = _mm_sha256rnds2_epu32(state0, state1, _mm_shuffle_epi32(msg, 0x0E));
      // Must follow the step above, which still reads this register's old words.
      if (g >= 1 && g <= 12) m[(g + 3) % 4] = _mm_sha256msg1_epu32(m[(g + 3) % 4], m[g % 4]);
    }
    state0 = _mm_add_epi32(state0, abef);
    state1 = _mm_add_epi32(state1, cdgh);
  }
  tmp = _mm_shuffle_epi32(state0, 0x1B);        // FEBA
  state1 = _mm_shuffle_epi32(state1, 0xB1);     // DCHG
  state0 = _mm_blend_epi16(tmp, state1, 0xF0);  // DCBA
  state1 = _mm_alignr_epi8(state1, tmp, 8);     // HGFE
  _mm_storeu_si128(reinterpret_cast<__m128i*>(&h[0]), state0);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(&h[4]), state1);
}

bool HasShaExtensions() {
  unsigned a, b, c, d;
  // ShaBlocks uses SSSE3 and SSE4.1 instructions besides the SHA ones, so all three must be there.
  if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & bit_SSSE3) || !(c & bit_SSE4_1)) return false;
  return __get_cpuid_count(7, 0, &a, &b, &c, &d) && (b & bit_SHA);
}
#endif

Blocks FastestBlocks() {
#if defined(__x86_64__)
  // The processor is asked once, on the first call.
  static const bool sha = HasShaExtensions();
  if (sha) return ShaBlocks;
#endif
  return PortableBlocks;
}

}  // namespace

Sha256Stream::Sha256Stream() : Sha256Stream(FastestBlocks()) {}

Sha256Stream::Sha256Stream(Blocks blocks)
    : h_{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
         0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19},
      blocks_(blocks) {}

// Between calls fewer than 64 bytes stay pending. On an empty stream, 100 bytes hash one block and
// leave 36; 30 more fill that block with 28 and leave 2.
void Sha256Stream::Add(std::span<const uint8_t> bytes) {
  total_ += bytes.size();
  if (pendingSize_ > 0) {
    const std::size_t take = std::min(bytes.size(), pending_.size() - pendingSize_);
    std::copy_n(bytes.begin(), take, pending_.begin() + pendingSize_);
    pendingSize_ += take;
    bytes = bytes.subspan(take);
    // Still short of a block: all the bytes given are already in pending_.
    if (pendingSize_ < pending_.size()) return;
    blocks_(h_, pending_.data(), 1);
    pendingSize_ = 0;
  }
  const std::size_t whole = bytes.size() / 64;
  blocks_(h_, bytes.data(), whole);
  pendingSize_ = bytes.size() - 64 * whole;
  std::copy_n(bytes.begin() + 64 * whole, pendingSize_, pending_.begin());
}

std::array<uint8_t, 32> Sha256Stream::Digest() {
  // The tail, the 0x80 mark and the length in bits fill one or two blocks.
  std::array<uint8_t, 128> tail{};
  std::copy_n(pending_.begin(), pendingSize_, tail.begin());
  // pendingSize_ is at most 63, so the mark always fits in the first block.
  tail[pendingSize_] = 0x80;
  // The mark and the eight length bytes need 9 bytes: 55 pending bytes just fill one block, 56
  // need a second.
  const std::size_t length = pendingSize_ < 56 ? 64 : 128;
  const uint64_t bits = total_ * 8;
  // The length goes big-endian into the last eight bytes.
  for (int i = 0; i < 8; ++i) tail[length - 1 - i] = static_cast<uint8_t>(bits >> (8 * i));
  blocks_(h_, tail.data(), length / 64);
  std::array<uint8_t, 32> digest;
  for (int i = 0; i < 32; ++i) digest[i] = static_cast<uint8_t>(h_[i / 4] >> (24 - 8 * (i % 4)));
  return digest;
}

std::array<uint8_t, 32> Sha256(std::span<const uint8_t> bytes) {
  Sha256Stream stream;
  stream.Add(bytes);
  return stream.Digest();
}

// Passes its block function to the private constructor, past the choice FastestBlocks would make.
std::array<uint8_t, 32> Sha256Portable(std::span<const uint8_t> bytes) {
  Sha256Stream stream(PortableBlocks);
  stream.Add(bytes);
  return stream.Digest();
}

std::string DigestHex(const std::array<uint8_t, 32>& digest) {
  static constexpr char Digits[] = "0123456789abcdef";
  std::string text;
  for (uint8_t b : digest) {
    text += Digits[b >> 4];
    text += Digits[b & 15];
  }
  return text;
}

std::string Sha256Hex(std::span<const uint8_t> bytes) {
  return DigestHex(Sha256(bytes));
}

}  // namespace platform
