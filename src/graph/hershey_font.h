#pragma once
// Stroked fonts in the Hershey .jhf text format, indexed by code page 437
// byte.  Glyph coordinates are font units: y grows downwards, the baseline
// lies at 9, capitals reach up to -12, and the body spans -16..16.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace graph::hershey {

struct Point {
  int X, Y;
};

struct Glyph {
  bool Present = false;
  int Left = 0, Right = 0;  // the glyph's advance is Right - Left
  std::vector<std::vector<Point>> Strokes;
};

constexpr int BodyTop = -16;
constexpr int BodyHeight = 32;

struct Font {
  std::array<Glyph, 256> Glyphs;
  // What a byte without a glyph advances by: the width of the blank.
  int BlankAdvance = 16;

  int Advance(uint8_t c) const {
    const Glyph& g = Glyphs[c];
    return g.Present ? g.Right - g.Left : BlankAdvance;
  }
};

// Reads a .jhf text: one glyph record per character from the blank (32)
// upwards, then adds the German letters.  A text that is not a well-formed
// font gives nothing.
std::optional<Font> ParseJhf(std::string_view text);

}  // namespace graph::hershey
