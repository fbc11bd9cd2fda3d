#pragma once
// Numbers for random test scenes, from the program's own generator: a seed
// gives the same scenes with any compiler.

#include <cstdint>

#include "platform/random.h"

namespace scene {

class Random {
 public:
  explicit Random(uint64_t seed) : generator_(seed) {}
  // Uniform in lo..hi.
  int Next(int lo, int hi) {
    return lo + static_cast<int>(generator_.Below(static_cast<uint32_t>(hi - lo + 1)));
  }

 private:
  platform::SplitMix64 generator_;
};

}  // namespace scene
