#pragma once
// Pictures of colour numbers of any size.  The graphics library draws on a
// view of one: the 640 x 480 screen, or a picture of a whole world.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// The 16 colours of the EGA/VGA after start-up; the text screen always shows
// these.
inline constexpr std::array<uint8_t, 16> StandardPalette{0,  1,  2,  3,  4,  5,  20, 7,
                                                         56, 57, 58, 59, 60, 61, 62, 63};

// Where drawing lands: Width x Height colour numbers row by row, the 16 EGA
// values they stand for, and a counter of changes.  It does not own them.
struct SurfaceView {
  uint8_t* Pixels = nullptr;
  int Width = 0;
  int Height = 0;
  std::array<uint8_t, 16>* Palette = nullptr;
  uint64_t* Generation = nullptr;

  uint8_t* Row(int y) const { return Pixels + static_cast<std::ptrdiff_t>(y) * Width; }
};

// A picture of its own, as large as wanted (a negative size is taken as 0).
struct Surface {
  Surface(int width, int height)
      : Width(width > 0 ? width : 0),
        Height(height > 0 ? height : 0),
        Pixels(static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height)) {}

  int Width, Height;
  std::vector<uint8_t> Pixels;
  std::array<uint8_t, 16> Palette = StandardPalette;
  uint64_t Generation = 0;

  uint8_t& At(int x, int y) { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
  uint8_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
  SurfaceView View() { return {Pixels.data(), Width, Height, &Palette, &Generation}; }
};

}  // namespace platform
