#pragma once
// The visibility bitmap's layout and its bits: the one place that knows
// which bit stands for which small hex and how a bit is tested, set and
// cleared.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/world.h"

namespace model {

// One bit per small hex: great hexes row by row over the whole world (not by
// map block), 6 bytes (48 bits) each, small hex n in bit (n - 1) mod 8 of
// byte (n - 1) div 8.  A set bit means explored (or, for other sets of the
// same shape, in sight, from an ally).
using ASichtbarFeld = std::vector<uint8_t>;

constexpr std::size_t VisibBytesPerGreatHex = SmallHexes / 8;

constexpr std::size_t VisibSize(int mapXSize, int mapYSize) {
  return static_cast<std::size_t>(mapXSize) * mapYSize * VisibBytesPerGreatHex;
}

// The bit number of small hex smHex (1..48) of great hex (gx, gy), both
// within the world.
constexpr std::size_t VisibBit(int mapXSize, int gx, int gy, int smHex) {
  return (static_cast<std::size_t>(gy - 1) * mapXSize + (gx - 1)) * SmallHexes + smHex - 1;
}

// Bit n of v; a bit beyond v is clear.
inline bool TestVisib(const ASichtbarFeld& v, std::size_t n) {
  return n / 8 < v.size() && (v[n / 8] >> (n % 8) & 1) != 0;
}

inline void SetVisib(ASichtbarFeld& v, std::size_t n) {
  v[n / 8] = static_cast<uint8_t>(v[n / 8] | 1u << (n % 8));
}

inline void ClearVisib(ASichtbarFeld& v, std::size_t n) {
  v[n / 8] = static_cast<uint8_t>(v[n / 8] & ~(1u << (n % 8)));
}

inline void PutVisib(ASichtbarFeld& v, std::size_t n, bool on) {
  if (on)
    SetVisib(v, n);
  else
    ClearVisib(v, n);
}

// The set bits of v: the small hexes a set holds.
inline std::size_t CountVisib(const ASichtbarFeld& v) {
  std::size_t n = 0;
  for (uint8_t byte : v) n += static_cast<std::size_t>(std::popcount(byte));
  return n;
}

// Calls f(gx, gy, gh, bit) for every small hex of a world mapXSize x
// mapYSize great hexes, in the bitmap's order (bit counts up from 0).
template <class F>
void ForEachWorldHex(int mapXSize, int mapYSize, F&& f) {
  std::size_t bit = 0;
  for (int gy = 1; gy <= mapYSize; ++gy)
    for (int gx = 1; gx <= mapXSize; ++gx)
      for (int gh = 1; gh <= SmallHexes; ++gh, ++bit) f(gx, gy, gh, bit);
}

// Calls f(karte, feld, bit) for every small hex of blocks, block by block in
// the order of each block's array, with the small hex's bit number in a
// world mapXSize great hexes wide: the walks over a whole world need no
// division per small hex.
template <class Blocks, class F>
void ForEachSmallHex(const Blocks& blocks, int mapXSize, F&& f) {
  for (int k = 0; k <= MaxMaps; ++k) {
    const int left = k % MaxMapsX * BlockWidth + 1;
    const int top = k / MaxMapsX * BlockHeight + 1;
    int feld = 0;
    for (int row = 0; row < blocks[k].YSize; ++row)
      for (int column = 0; column < blocks[k].XSize; ++column) {
        const std::size_t first = VisibBit(mapXSize, left + column, top + row, 1);
        for (int n = 0; n < SmallHexes; ++n, ++feld) f(k, feld, first + n);
      }
  }
}

}  // namespace model
