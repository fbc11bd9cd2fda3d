#pragma once
// The small-hex metrics of every byte size, worked out once: outlines,
// rings, bands and symbols need them for every small hex drawn.

#include <array>
#include <cstdint>

#include "geometry/hex_layout.h"

namespace render {

inline const geometry::SmallHexMetrics& MetricsOf(int hexSize) {
  static const std::array<geometry::SmallHexMetrics, 256> table = [] {
    std::array<geometry::SmallHexMetrics, 256> metrics{};
    for (int h = 0; h < 256; ++h) metrics[h] = geometry::SmallMetrics(h);
    return metrics;
  }();
  return table[static_cast<uint8_t>(hexSize)];
}

}  // namespace render
