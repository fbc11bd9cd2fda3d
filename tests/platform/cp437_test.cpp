#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string_view Protected() {
  return "schreibgeschützt"_cp;
}

TEST(Cp437, EveryByteRoundTripsThroughUnicode) {
  for (int b = 0; b < 256; ++b) {
    char32_t c = cp437::ToUnicode(static_cast<uint8_t>(b));
    EXPECT_EQ(cp437::FromUnicode(c), b) << "byte " << b;
  }
}

TEST(Cp437, KnownCharacters) {
  struct Case {
    uint8_t Byte;
    char32_t Unicode;
  };
  const Case cases[] = {
      {0x01, U'☺'}, {0x0D, U'♪'}, {0x1F, U'▼'}, {0x20, U' '},      {0x41, U'A'}, {0x7E, U'~'},
      {0x7F, U'⌂'}, {0x81, U'ü'}, {0x84, U'ä'}, {0x8E, U'Ä'},      {0x94, U'ö'}, {0x99, U'Ö'},
      {0x9A, U'Ü'}, {0x9E, U'₧'}, {0xB0, U'░'}, {0xC5, U'┼'},      {0xDB, U'█'}, {0xE1, U'ß'},
      {0xE6, U'µ'}, {0xF8, U'°'}, {0xFE, U'■'}, {0xFF, U'\u00A0'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cp437::ToUnicode(c.Byte), c.Unicode) << int(c.Byte);
    EXPECT_EQ(cp437::FromUnicode(c.Unicode), c.Byte) << int(c.Byte);
  }
}

TEST(Cp437, ControlCharactersAreTheirOwnBytesAndForeignOnesHaveNone) {
  EXPECT_EQ(cp437::FromUnicode(U'\r'), 13);
  EXPECT_EQ(cp437::FromUnicode(U'\x1b'), 27);
  EXPECT_EQ(cp437::FromUnicode(0x7F), 0x7F);
  EXPECT_EQ(cp437::FromUnicode(U'β'), 0xE1);       // the German ß on Greek keyboards
  EXPECT_EQ(cp437::FromUnicode(U'μ'), 0xE6);       // Greek mu for the micro sign
  EXPECT_EQ(cp437::FromUnicode(U'\u2126'), 0xEA);  // the ohm sign for omega
  EXPECT_EQ(cp437::FromUnicode(U'€'), -1);
  EXPECT_EQ(cp437::FromUnicode(U'Ł'), -1);
  EXPECT_EQ(cp437::FromUnicode(0x1F600), -1);
}

TEST(Cp437, Utf8BothWays) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(cp437::FromUtf8(cp437::ToUtf8(all)), all);
  // No control character comes out: NUL is the replacement character.
  for (unsigned char c : cp437::ToUtf8(all)) EXPECT_GE(c, 0x20) << int(c);
  EXPECT_EQ(cp437::ToUtf8(std::string("a\0b", 3)), "a\uFFFDb");
  EXPECT_EQ(cp437::ToUtf8("\x01\x1F\x7F"), "☺▼⌂");

  EXPECT_EQ(cp437::ToUtf8("Gr\x94\xe1"
                          "e"),
            "Größe");
  EXPECT_EQ(cp437::FromUtf8("Größe"), std::string("Gr\x94\xe1"
                                                  "e"));
  EXPECT_EQ(cp437::FromUtf8("Größe"), "Größe"_cp.str());
}

TEST(Cp437, BadUtf8AndMissingCharactersBecomeQuestionMarks) {
  struct Case {
    const char* Utf8;
    const char* Bytes;
  };
  const Case cases[] = {
      {"a\xC3", "a?"},               // cut short
      {"\x80z", "?z"},               // stray continuation byte
      {"\xC0\xAF", "??"},            // overlong '/'
      {"\xED\xA0\x80", "???"},       // a surrogate
      {"\xF4\x90\x80\x80", "????"},  // beyond U+10FFFF
      {"5 €", "5 ?"},
      {"\xC3\xA4\xC3", "\x84?"},
  };
  for (const Case& c : cases) EXPECT_EQ(cp437::FromUtf8(c.Utf8), c.Bytes) << c.Utf8;
}

// A view of a literal outlives the function that made it: each literal is
// one object for the whole run, not a temporary of the expression.
TEST(Cp437, AViewOfALiteralOutlivesItsFunction) {
  const std::string_view view = Protected();
  EXPECT_EQ(std::string(view), "schreibgesch\x81tzt");
  EXPECT_EQ(view.data(), std::string_view("schreibgeschützt"_cp).data());
  EXPECT_NE(view.data(), std::string_view("schreibgeschützt?"_cp).data());
}

}  // namespace
