#pragma once
// The 640 x 480 graphics screen: one 4-bit colour number per pixel and a
// palette of 16 EGA 6-bit colour values.

#include <array>
#include <cstdint>

#include "platform/surface.h"

namespace platform {

struct Rgb {
  uint8_t R, G, B;
  bool operator==(const Rgb&) const = default;
};

// An EGA 6-bit colour value (bits from the highest: secondary red, green,
// blue, then red, green, blue) as 8-bit RGB: 2/3 intensity for the primary
// bit, 1/3 for the secondary.
constexpr Rgb EgaToRgb(uint8_t ega) {
  auto level = [ega](int primary, int secondary) {
    return static_cast<uint8_t>(((ega >> primary) & 1) * 170 + ((ega >> secondary) & 1) * 85);
  };
  return {level(2, 5), level(1, 4), level(0, 3)};
}

struct FrameBuffer {
  static constexpr int Width = 640;
  static constexpr int Height = 480;
  std::array<uint8_t, Width * Height> Pixels{};
  // The standard 16-colour EGA palette until the program sets its own.
  std::array<uint8_t, 16> Palette = StandardPalette;
  // Counts changes, so that a backend presents only when something changed.
  uint64_t Generation = 0;

  uint8_t& At(int x, int y) { return Pixels[y * Width + x]; }
  uint8_t At(int x, int y) const { return Pixels[y * Width + x]; }
  SurfaceView View() { return {Pixels.data(), Width, Height, &Palette, &Generation}; }
};

}  // namespace platform
