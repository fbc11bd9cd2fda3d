/*
 * Turns the embedded PSF1 fonts into one glyph per code page 437 byte. PsfFont::Parse copies the
 * bitmaps and inverts the font's glyph-to-characters table into a map, which Find searches.
 * ConsoleFont translates each byte to Unicode and keeps a copy of the first glyph found, so the
 * parsed fonts are needed only while it is built. TheConsoleFont does this once, on its first
 * call.
 */
#include "platform/console_font.h"

#include <cstddef>

#include "platform/cp437.h"

namespace platform {

namespace embedded {
extern const unsigned char Uni2Vga16[];
extern const std::size_t Uni2Vga16Size;
extern const unsigned char FullGreekVga16[];
extern const std::size_t FullGreekVga16Size;
}  // namespace embedded

namespace {

constexpr uint8_t Magic0 = 0x36, Magic1 = 0x04;
constexpr uint8_t Mode512 = 0x01, ModeHasTab = 0x02, ModeSeq = 0x04;
constexpr uint16_t Separator = 0xFFFF, StartSeq = 0xFFFE;

// Shapes that fonts carry under a neighbouring code point.
char32_t Substitute(char32_t c) {
  switch (c) {
    case U'►':
      return U'▶';
    case U'◄':
      return U'◀';
    default:
      return 0;
  }
}

}  // namespace

std::optional<PsfFont> PsfFont::Parse(std::span<const uint8_t> data) {
  if (data.size() < 4 || data[0] != Magic0 || data[1] != Magic1) return std::nullopt;
  uint8_t mode = data[2];
  if (data[3] != 16 || !(mode & ModeHasTab)) return std::nullopt;
  std::size_t count = (mode & Mode512) ? 512 : 256;
  // Header and bitmaps must be complete before the copy below, which checks no bounds: 256 glyphs
  // need 4 + 4096 = 4100 bytes.
  if (data.size() < 4 + count * 16) return std::nullopt;

  PsfFont font;
  font.glyphs_.resize(count);
  for (std::size_t g = 0; g < count; ++g)
    for (int row = 0; row < 16; ++row) font.glyphs_[g][row] = data[4 + g * 16 + row];

  // Per glyph: its code points, then optional sequences each opened by
  // 0xFFFE, then 0xFFFF.  Sequences name composed characters and are skipped.
  std::size_t pos = 4 + count * 16;
  for (std::size_t g = 0; g < count; ++g) {
    bool inSequence = false;
    for (;;) {
      if (pos + 2 > data.size()) return std::nullopt;
      // Little-endian: the bytes 0x3A 0x26 give U+263A.
      uint16_t u = static_cast<uint16_t>(data[pos] | (data[pos + 1] << 8));
      pos += 2;
      if (u == Separator) break;
      if (u == StartSeq && (mode & ModeSeq)) {
        inSequence = true;
        continue;
      }
      // A character listed under two glyphs keeps the first, as emplace does not overwrite.
      if (!inSequence) font.index_.emplace(u, static_cast<uint32_t>(g));
    }
  }
  return font;
}

const Glyph* PsfFont::Find(char32_t c) const {
  auto it = index_.find(c);
  return it == index_.end() ? nullptr : &glyphs_[it->second];
}

ConsoleFont::ConsoleFont(std::span<const PsfFont> fonts) {
  // Byte 0 shows as a blank on the PC, whatever a font maps to U+0000.
  for (int b = 1; b < 256; ++b) {
    char32_t c = cp437::ToUnicode(static_cast<uint8_t>(b));
    // The character itself is sought in every font before its substitute is tried in the first
    // one.
    for (char32_t candidate : {c, Substitute(c)}) {
      if (candidate == 0) continue;
      const Glyph* found = nullptr;
      for (const PsfFont& font : fonts)
        if ((found = font.Find(candidate))) break;
      if (found) {
        glyphs_[b] = *found;
        break;
      }
    }
  }
}

const ConsoleFont& TheConsoleFont() {
  static const ConsoleFont font = [] {
    std::vector<PsfFont> fonts;
    // The order is the priority. A font that fails to parse is left out, and the other still
    // serves.
    for (auto data : {std::span(embedded::Uni2Vga16, embedded::Uni2Vga16Size),
                      std::span(embedded::FullGreekVga16, embedded::FullGreekVga16Size)})
      if (auto parsed = PsfFont::Parse(data)) fonts.push_back(std::move(*parsed));
    return ConsoleFont(fonts);
  }();
  return font;
}

}  // namespace platform
