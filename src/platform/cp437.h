#pragma once
// Texts the program shows or stores are code page 437 bytes.  Sources are
// UTF-8; this turns a readable literal into its code page 437 bytes at
// compile time: "Karte ändern"_cp.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace cp437 {

// Code page 437 byte for a Unicode code point, or -1 when it has none.
int FromUnicode(char32_t c);
// Unicode code point of a code page 437 byte.
char32_t ToUnicode(uint8_t b);

// UTF-8 text to code page 437; characters without a byte become '?'.
std::string FromUtf8(std::string_view utf8);
// Code page 437 text to UTF-8, valid and free of control characters: the
// bytes 0x01..0x1F and 0x7F are the symbols the PC shows for them, NUL
// (which shows nothing) is U+FFFD, the replacement character.
std::string ToUtf8(std::string_view text);

namespace detail {
// The characters of the upper half that the program's literals use.
constexpr int UpperHalf(char32_t c) {
  switch (c) {
    case U'Ç':
      return 0x80;
    case U'ü':
      return 0x81;
    case U'é':
      return 0x82;
    case U'â':
      return 0x83;
    case U'ä':
      return 0x84;
    case U'à':
      return 0x85;
    case U'å':
      return 0x86;
    case U'ç':
      return 0x87;
    case U'ê':
      return 0x88;
    case U'ë':
      return 0x89;
    case U'è':
      return 0x8A;
    case U'ï':
      return 0x8B;
    case U'î':
      return 0x8C;
    case U'ì':
      return 0x8D;
    case U'Ä':
      return 0x8E;
    case U'Å':
      return 0x8F;
    case U'É':
      return 0x90;
    case U'ô':
      return 0x93;
    case U'ö':
      return 0x94;
    case U'ò':
      return 0x95;
    case U'û':
      return 0x96;
    case U'ù':
      return 0x97;
    case U'ÿ':
      return 0x98;
    case U'Ö':
      return 0x99;
    case U'Ü':
      return 0x9A;
    case U'ß':
      return 0xE1;
    case U'µ':
      return 0xE6;
    case U'°':
      return 0xF8;
    default:
      return -1;
  }
}

template <std::size_t N>
struct Literal {
  char Utf8[N]{};
  constexpr Literal(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) Utf8[i] = s[i];
  }
};

template <std::size_t N>
struct Bytes {
  std::array<char, N> Data{};
  std::size_t Size = 0;
  constexpr operator std::string_view() const { return {Data.data(), Size}; }
  std::string str() const { return std::string(Data.data(), Size); }
};

template <std::size_t N>
consteval Bytes<N> Convert(const char (&s)[N]) {
  Bytes<N> out;
  std::size_t i = 0;
  while (i + 1 < N) {
    auto b = static_cast<unsigned char>(s[i]);
    char32_t c;
    if (b < 0x80) {
      c = b;
      i += 1;
    } else if ((b & 0xE0) == 0xC0) {
      c = ((b & 0x1F) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3F);
      i += 2;
    } else {
      throw "only ASCII and Latin-1 letters may stand in a code page 437 literal";
    }
    int code = c < 0x80 ? static_cast<int>(c) : UpperHalf(c);
    if (code < 0) throw "character without a code page 437 byte";
    out.Data[out.Size++] = static_cast<char>(code);
  }
  return out;
}
}  // namespace detail

}  // namespace cp437

namespace cp437::detail {
// One converted text per literal, for the whole run: a string_view taken
// from a "..."_cp stays valid wherever it is passed or returned.
template <Literal L>
inline constexpr auto Converted = Convert(L.Utf8);
}  // namespace cp437::detail

// "Größe"_cp is the code page 437 text as a std::string_view-convertible
// value, one static object per literal (never a temporary).
template <cp437::detail::Literal L>
consteval const auto& operator""_cp() {
  return cp437::detail::Converted<L>;
}
