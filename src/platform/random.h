#pragma once
// The program's own pseudo-random generator, SplitMix64, written out here so
// that a seed gives the same numbers with any compiler and standard library:
// a script run twice, or on another machine, gives out the same place
// numbers.

#include <cstdint>

namespace platform {

class SplitMix64 {
 public:
  explicit constexpr SplitMix64(uint64_t seed) : state_(seed) {}

  // The next 64 bits: a Weyl sequence step, then a mixing of its bits.
  constexpr uint64_t Next() {
    state_ += 0x9E3779B97F4A7C15u;
    uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }

  // Uniform in 0..n-1, 0 for n = 0.  The 2^64 values of Next fall into n
  // residues equally often except for the lowest 2^64 mod n of them; a draw
  // among those is thrown away and drawn again, so no residue is favoured.
  constexpr uint32_t Below(uint32_t n) {
    if (n == 0) return 0;
    const uint64_t bound = n;
    const uint64_t reject = (0 - bound) % bound;  // 2^64 mod n
    uint64_t x = Next();
    while (x < reject) x = Next();
    return static_cast<uint32_t>(x % bound);
  }

 private:
  uint64_t state_;
};

}  // namespace platform
