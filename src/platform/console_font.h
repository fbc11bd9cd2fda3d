#pragma once
// The 8 x 16 console font of the text screen.  Glyphs come from PSF1 fonts
// with a Unicode table, so that each code page 437 byte finds its glyph
// through its Unicode character.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace platform {

// One glyph: 16 rows of 8 pixels, the leftmost pixel in bit 7.
using Glyph = std::array<uint8_t, 16>;

// A parsed PSF1 font of 16-pixel glyphs with its Unicode table.
class PsfFont {
 public:
  // Nothing for data that is not such a font (wrong magic, another height,
  // no Unicode table, cut short).
  static std::optional<PsfFont> Parse(std::span<const uint8_t> data);
  const Glyph* Find(char32_t c) const;

 private:
  std::vector<Glyph> glyphs_;
  std::unordered_map<char32_t, uint32_t> index_;
};

// The glyph of every code page 437 byte, looked up in the given fonts in
// order; a character no font carries is blank.
class ConsoleFont {
 public:
  explicit ConsoleFont(std::span<const PsfFont> fonts);
  const Glyph& operator[](uint8_t b) const { return glyphs_[b]; }

 private:
  std::array<Glyph, 256> glyphs_{};
};

// The font built into the program.
const ConsoleFont& TheConsoleFont();

}  // namespace platform
