#include "platform/cp437.h"

#include <array>

namespace cp437 {

namespace {

// The characters the PC shows for bytes 0x01..0x1F and 0x7F; as control
// characters these bytes stand for themselves.
constexpr char32_t Low[33] = U"\u0000☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
// Index 0 is byte 0x80; the extra element holds the literal's terminating zero.
constexpr char32_t High[129] =
    U"ÇüéâäàåçêëèïîìÄÅ"
    U"ÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»"
    U"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧"
    U"╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩"
    U"≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";

constexpr std::array<char32_t, 256> MakeTable() {
  std::array<char32_t, 256> t{};
  for (int b = 0; b < 256; ++b) {
    if (b < 0x20)
      t[b] = Low[b];
    else if (b < 0x7F)
      t[b] = static_cast<char32_t>(b);
    else if (b == 0x7F)
      t[b] = U'⌂';
    else
      t[b] = High[b - 0x80];
  }
  return t;
}

constexpr std::array<char32_t, 256> Table = MakeTable();

// Look-alikes that other code pages and keyboards deliver for the same glyph.
int Alias(char32_t c) {
  // Asked only after the table search has failed, so an exact match wins.
  switch (c) {
    case U'β':
      return 0xE1;
    case U'μ':
      return 0xE6;
    case U'\u2126':  // the ohm sign
      return 0xEA;
    case U'ϕ':
      return 0xED;
    case U'∈':
      return 0xEE;
    case U'∖':
      return 0x5C;
    default:
      return -1;
  }
}

// U+2665 takes the three-byte branch and gives E2 99 A5.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

int FromUnicode(char32_t c) {
  // Control characters and ASCII are their own bytes.
  if (c < 0x7F) return static_cast<int>(c);
  for (int b = 0x01; b < 256; ++b) {
    if (b >= 0x20 && b < 0x7F) continue;
    if (Table[b] == c) return b;
  }
  // The table holds ⌂ at 0x7F, so the search cannot find the control character U+007F.
  if (c == 0x7F) return 0x7F;
  return Alias(c);
}

char32_t ToUnicode(uint8_t b) {
  return Table[b];
}

std::string FromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    auto lead = static_cast<unsigned char>(utf8[i]);
    int length = lead < 0x80             ? 1
                 : (lead & 0xE0) == 0xC0 ? 2
                 : (lead & 0xF0) == 0xE0 ? 3
                 : (lead & 0xF8) == 0xF0 ? 4
                                         : 0;
    char32_t c = length == 1   ? lead
                 : length == 2 ? lead & 0x1F
                 : length == 3 ? lead & 0x0F
                               : lead & 0x07;
    bool valid = length > 0 && i + length <= utf8.size();
    for (int k = 1; valid && k < length; ++k) {
      auto next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) valid = false;
      c = (c << 6) | (next & 0x3F);
    }
    // Overlong forms and surrogates are not characters.
    static constexpr char32_t Smallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    // A valid length is 1 to 4, so the index stays in range. C0 80 decodes to 0, below 0x80, and
    // is refused.
    if (valid && (c < Smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)))
      valid = false;
    if (!valid) {
      out += '?';
      ++i;
      continue;
    }
    int b = FromUnicode(c);
    out += b < 0 ? '?' : static_cast<char>(b);
    i += length;
  }
  return out;
}

std::string ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  // NUL shows nothing on the PC; in a text for a person it would be a
  // control character, so it stands as the replacement character.
  for (char ch : text)
    AppendUtf8(out, ch == '\0' ? U'\uFFFD' : Table[static_cast<unsigned char>(ch)]);
  return out;
}

}  // namespace cp437
