#pragma once
// The active screen as an image of colour numbers with its 16 colours: the
// graphics screen with the current palette, or the text screen rendered with
// the console font in the standard colours.  Screenshots are written from it.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/framebuffer.h"
#include "platform/machine.h"

namespace platform {

struct IndexedImage {
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Pixels;  // row by row, one colour number each
  std::array<Rgb, 16> Palette{};
};

std::array<Rgb, 16> PaletteRgb(const std::array<uint8_t, 16>& ega);

// The text screen is taken with its cursor showing.
IndexedImage CaptureScreen(const Machine& machine);

}  // namespace platform
