#include "platform/console_font.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using platform::ConsoleFont;
using platform::Glyph;
using platform::PsfFont;

// A PSF1 font of 256 glyphs, glyph g filled with the byte g, and a Unicode
// table giving each glyph the code points in `table[g]`.
std::vector<uint8_t> MakePsf(const std::vector<std::vector<uint16_t>>& table, uint8_t mode = 0x02,
                             uint8_t height = 16) {
  std::vector<uint8_t> data = {0x36, 0x04, mode, height};
  for (int g = 0; g < 256; ++g)
    for (int row = 0; row < height; ++row) data.push_back(static_cast<uint8_t>(g));
  for (int g = 0; g < 256; ++g) {
    if (g < static_cast<int>(table.size()))
      for (uint16_t u : table[g]) {
        data.push_back(u & 0xFF);
        data.push_back(u >> 8);
      }
    data.push_back(0xFF);
    data.push_back(0xFF);
  }
  return data;
}

Glyph Filled(uint8_t value) {
  Glyph g;
  g.fill(value);
  return g;
}

TEST(PsfFont, FindsGlyphsThroughTheUnicodeTable) {
  std::vector<std::vector<uint16_t>> table(256);
  table[0x41] = {U'A'};
  table[0x84] = {0x00E4, 0x0430};  // two code points share a glyph
  auto font = PsfFont::Parse(MakePsf(table));
  ASSERT_TRUE(font);
  ASSERT_TRUE(font->Find(U'A'));
  EXPECT_EQ(*font->Find(U'A'), Filled(0x41));
  EXPECT_EQ(*font->Find(U'ä'), Filled(0x84));
  EXPECT_EQ(*font->Find(U'а'), Filled(0x84));
  EXPECT_EQ(font->Find(U'B'), nullptr);
}

TEST(PsfFont, SkipsSequencesOfComposedCharacters) {
  std::vector<std::vector<uint16_t>> table(256);
  // Glyph 7: U+00C5, then the sequence A + combining ring; glyph 8: 'B'.
  table[7] = {0x00C5, 0xFFFE, U'A', 0x030A};
  table[8] = {U'B'};
  auto font = PsfFont::Parse(MakePsf(table, 0x06));
  ASSERT_TRUE(font);
  EXPECT_EQ(*font->Find(U'Å'), Filled(7));
  EXPECT_EQ(font->Find(U'A'), nullptr);
  EXPECT_EQ(font->Find(0x030A), nullptr);
  EXPECT_EQ(*font->Find(U'B'), Filled(8));
}

TEST(PsfFont, RefusesWhatItCannotUse) {
  std::vector<std::vector<uint16_t>> table(1, {U'A'});
  std::vector<uint8_t> good = MakePsf(table);
  std::vector<uint8_t> badMagic = good;
  badMagic[1] = 0x05;
  std::vector<uint8_t> cutGlyphs(good.begin(), good.begin() + 4 + 100 * 16);
  std::vector<uint8_t> cutTable(good.begin(), good.end() - 1);
  const std::vector<uint8_t> cases[] = {
      {},
      {0x36, 0x04, 0x02},
      badMagic,
      MakePsf(table, 0x02, 8),  // 8 pixel rows
      MakePsf(table, 0x00),     // no Unicode table
      cutGlyphs,
      cutTable,
  };
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_FALSE(PsfFont::Parse(cases[i])) << "case " << i;
}

TEST(ConsoleFont, TakesEachByteFromTheFirstFontThatHasIt) {
  std::vector<std::vector<uint16_t>> first(256), second(256);
  first[1] = {U'A'};
  second[2] = {U'A'};
  second[3] = {U'ä'};
  second[4] = {0x25B6};  // ▶ stands in for ►
  second[5] = {0};
  std::vector<PsfFont> fonts;
  fonts.push_back(*PsfFont::Parse(MakePsf(first)));
  fonts.push_back(*PsfFont::Parse(MakePsf(second)));
  ConsoleFont font(fonts);
  EXPECT_EQ(font['A'], Filled(1));
  EXPECT_EQ(font[0x84], Filled(3));
  EXPECT_EQ(font[0x10], Filled(4));
  EXPECT_EQ(font[0x00], Filled(0));  // a blank, whatever the fonts say
  EXPECT_EQ(font['B'], Filled(0));
}

TEST(ConsoleFont, BuiltInFontCoversCodePage437) {
  const ConsoleFont& font = platform::TheConsoleFont();
  for (int b = 0; b < 256; ++b) {
    bool blank = font[static_cast<uint8_t>(b)] == Filled(0);
    bool shouldBeBlank = b == 0x00 || b == 0x20 || b == 0xFF;
    EXPECT_EQ(blank, shouldBeBlank) << "byte " << b;
  }
  EXPECT_NE(font['A'], font['B']);
  EXPECT_NE(font['a'], font[0x84]);  // a and ä
  // The full block is solid, the upper half block only in its upper half.
  EXPECT_EQ(font[0xDB], Filled(0xFF));
  EXPECT_EQ(font[0xDF][0], 0xFF);
  EXPECT_EQ(font[0xDF][15], 0x00);
}

}  // namespace
