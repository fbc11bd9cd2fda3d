#pragma once
// The floors of the map window's drawing: its finished picture copied into
// the window again small hex by small hex, or great hex by great hex, one
// row of each hexagon at a time.  No drawing can be faster than copying
// what it draws; how far a case is from them says how much is left.

#include <algorithm>
#include <cstring>
#include <vector>

#include "geometry/hex_layout.h"
#include "model/world.h"
#include "naive_raster.h"

namespace copy_floors {

// A row of a hexagon in the window, as an offset into the screen's pixels.
struct Span {
  int Offset, Length;
};

class Floor {
 public:
  // Copies every span from the finished picture to the target, the short
  // ones as one or two words, as the program's stamps store them.
  void Copy(const uint8_t* finished, uint8_t* target) const {
    for (const Span& s : spans_) {
      uint8_t* to = target + s.Offset;
      const uint8_t* from = finished + s.Offset;
      const int n = s.Length;
      if (n > 16) {
        std::memcpy(to, from, static_cast<std::size_t>(n));
      } else if (n >= 8) {
        std::memcpy(to, from, 8);
        std::memcpy(to + n - 8, from + n - 8, 8);
      } else if (n >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + n - 4, from + n - 4, 4);
      } else {
        to[0] = from[0], to[n / 2] = from[n / 2], to[n - 1] = from[n - 1];
      }
    }
  }
  std::size_t Pixels() const {
    std::size_t n = 0;
    for (const Span& s : spans_) n += static_cast<std::size_t>(s.Length);
    return n;
  }

  // Row dy of a hexagon around (x, y) reaching halfWidth either side, cut
  // to the window.
  void Add(int x, int y, int dy, int halfWidth) {
    const int row = y + dy;
    const int x1 = std::max(0, x - halfWidth),
              x2 = std::min(naive::Raster::Size - 1, x + halfWidth);
    if (row < 0 || row >= naive::Raster::Size || x1 > x2) return;
    spans_.push_back({(row + naive::Raster::Top) * naive::Raster::Width + x1 + naive::Raster::Left,
                      x2 - x1 + 1});
  }

 private:
  std::vector<Span> spans_;
};

// Small hexes: pointed at top and bottom, straight sides left and right.
inline Floor SmallHexes(const model::World& w, int h, int topX, int topY) {
  Floor floor;
  const geometry::SmallHexMetrics m = geometry::SmallMetrics(h);
  naive::ForEachGreatHex(w, h, topX, topY, [&](int, int, geometry::Point centre) {
    for (int n = 1; n <= model::SmallHexes; ++n) {
      const geometry::Point o = geometry::SmallHexOffset(h, n);
      for (int dy = -m.HS5; dy <= m.HS5; ++dy) {
        const int a = std::abs(dy);
        const int half = a <= m.HS4 ? m.HS2 : m.HS2 * (m.HS5 - a) / std::max(1, m.HS5 - m.HS4);
        floor.Add(centre.X + o.X, centre.Y + o.Y, dy, half);
      }
    }
  });
  return floor;
}

// Great hexes: flat at top and bottom, pointed left and right.
inline Floor GreatHexes(const model::World& w, int h, int topX, int topY) {
  Floor floor;
  const geometry::GreatHexMetrics g = geometry::GreatMetrics(h);
  naive::ForEachGreatHex(w, h, topX, topY, [&](int, int, geometry::Point centre) {
    for (int dy = -g.HS2; dy <= g.HS2; ++dy) {
      const int half = g.HS4 + (g.HS5 - g.HS4) * (g.HS2 - std::abs(dy)) / std::max(1, g.HS2);
      floor.Add(centre.X, centre.Y, dy, half);
    }
  });
  return floor;
}

}  // namespace copy_floors
