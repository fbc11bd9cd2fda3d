/*
 * Drives the graphics screen of the shared machine and checks what is left on it: palette, pixels,
 * the text screen and the mouse pointer. The first tests enter and leave graphics mode; the later
 * ones queue key codes before GetString reads them, then compare the returned text and the pixels
 * drawn. The machine is one global object, so the tests rely on the fixture to enter graphics
 * before them and to leave it afterwards.
 */
#include "shell/graphics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph/graph.h"
#include "platform/framebuffer.h"
#include "platform/machine.h"

namespace {

class GraphicsTest : public ::testing::Test {
 protected:
  void SetUp() override { shell::InitGraphics(); }
  // The key queue outlives the fixture, so keys that a failed test left unread would otherwise be
  // typed into the next one.
  void TearDown() override {
    platform::TheMachine().Keys.Clear();
    shell::DoneGraphics();
  }
  platform::Machine& M() { return platform::TheMachine(); }
};

TEST_F(GraphicsTest, PaletteOfTheProgram) {
  const platform::Rgb expected[16] = {
      {0, 0, 0},    {0, 0, 170},     {0, 170, 0},    {0, 170, 170},   {255, 0, 0},   {170, 0, 170},
      {85, 85, 0},  {170, 170, 170}, {85, 85, 85},   {85, 85, 255},   {85, 255, 85}, {85, 255, 255},
      {170, 85, 0}, {255, 85, 255},  {255, 255, 85}, {255, 255, 255},
  };
  const auto& palette = M().Graphics.Palette;
  // Entry 12 holds 20 = 16 + 4, red at 170 with weak green at 85, which gives {170, 85, 0}. Entry
  // 4 holds 36 = 32 + 4, where both red bits add up to 255.
  EXPECT_EQ(palette[12], 20);
  EXPECT_EQ(palette[6], 48);
  EXPECT_EQ(palette[4], 36);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(platform::EgaToRgb(palette[i]), expected[i]) << i;
  EXPECT_EQ(M().Active, platform::Screen::Graphics);
}

TEST_F(GraphicsTest, LeavingGraphicsClearsTheTextScreen) {
  M().Text.Cells[3][5] = 'x';
  M().Text.CursorX = 40;
  shell::DoneGraphics();
  EXPECT_EQ(M().Active, platform::Screen::Text);
  EXPECT_EQ(M().Text.Row(4), "");
  EXPECT_EQ(M().Text.CursorX, 1);
  shell::InitGraphics();  // for the teardown
}

TEST_F(GraphicsTest, LeavingGraphicsHidesThePointer) {
  M().Mouse.Reset();
  M().Mouse.Show();
  ASSERT_TRUE(M().Mouse.Visible());
  shell::DoneGraphics();
  EXPECT_FALSE(M().Mouse.Visible());
  // The next mode's reset and show bring it back.
  M().Mouse.Reset();
  M().Mouse.Show();
  EXPECT_TRUE(M().Mouse.Visible());
  shell::InitGraphics();
}

TEST_F(GraphicsTest, FillColourFillsBarsSolid) {
  graph::SetFillColor(12);
  // Both corners belong to the bar, so it is 8 by 8 pixels and column 18 stays 0. A patterned fill
  // would leave gaps inside the block.
  graph::Bar(10, 10, 17, 17);
  for (int y = 10; y <= 17; ++y) {
    for (int x = 10; x <= 17; ++x) EXPECT_EQ(M().Graphics.At(x, y), 12);
  }
  EXPECT_EQ(M().Graphics.At(18, 10), 0);
}

class GetStringTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    graph::SetColor(15);
    graph::SetFillColor(0);
    graph::SetTextStyle(graph::SmallFont, graph::HorizDir, 5);
    graph::SetTextJustify(graph::LeftText, graph::TopText);
  }
  void Keys(const std::vector<int>& keys) {
    for (int k : keys) M().Keys.Push(static_cast<uint8_t>(k));
  }
  bool AnyWhite() const {
    for (uint8_t p : platform::TheMachine().Graphics.Pixels) {
      if (p == 15) return true;
    }
    return false;
  }
};

TEST_F(GetStringTest, EditingKeys) {
  struct Case {
    const char* Name;
    std::vector<int> Keys;
    std::string Text;
  };
  // A cursor key arrives as 0 followed by a second code. Taken alone, 75 would be the letter K, so
  // the pair has to be consumed together.
  const Case cases[] = {
      {"Enter first", {13}, ""},
      {"letters", {'B', 'u', 'r', 'g', 13}, "Burg"},
      {"Backspace on empty", {8, 8, 'a', 13}, "a"},
      {"Backspace removes the last", {'a', 'b', 8, 'c', 13}, "ac"},
      {"cursor keys insert nothing", {0, 75, 'x', 0, 77, 0, 72, 13}, "x"},
      {"control characters are not text", {27, 9, 1, 26, 'a', 31, 13}, "a"},
      {"code page 437 letters", {0x94, 0xE1, 13}, "\x94\xE1"},
  };
  for (const Case& c : cases) {
    Keys(c.Keys);
    EXPECT_EQ(shell::GetString(480, 220, 40), c.Text) << c.Name;
    EXPECT_TRUE(M().Keys.Empty()) << c.Name;
  }
}

TEST_F(GetStringTest, DropsCharactersBeyondTheLength) {
  // With a length of 40, the last k and the z are dropped. The backspace then removes the fortieth
  // k, not the z, which leaves 39 and a free place for the e.
  std::vector<int> keys(41, 'k');
  keys.push_back('z');
  keys.push_back(8);
  keys.push_back('e');
  keys.push_back(13);
  Keys(keys);
  EXPECT_EQ(shell::GetString(480, 220, 40), std::string(39, 'k') + "e");
}

TEST_F(GetStringTest, CursorMarkIsErasedOnEnter) {
  Keys({13});
  EXPECT_EQ(shell::GetString(480, 220, 40), "");
  EXPECT_FALSE(AnyWhite());

  Keys({'W', 13});
  EXPECT_EQ(shell::GetString(480, 220, 40), "W");
  EXPECT_TRUE(AnyWhite());
  // Drawing the W again in the background colour removes just its own pixels, so white that
  // remained would belong to the cursor mark.
  graph::SetColor(0);
  graph::OutTextXY(480, 220, "W");
  EXPECT_FALSE(AnyWhite());  // nothing but the text remains
}

TEST_F(GetStringTest, ALongTextShowsItsEndInsideTheRoom) {
  // 40 characters are far wider than (480, 600); after every key the ink
  // stays inside, and the end of the text is what shows.
  std::vector<int> keys;
  for (int i = 0; i < 36; ++i) keys.push_back('A' + i % 26);
  for (char c : std::string("Ende")) keys.push_back(c);
  for (std::size_t n = 1; n <= keys.size(); ++n) {
    platform::TheMachine().Graphics.Pixels.fill(0);
    std::vector<int> typed(keys.begin(), keys.begin() + static_cast<long>(n));
    typed.push_back(13);
    Keys(typed);
    const std::string text(keys.begin(), keys.begin() + static_cast<long>(n));
    ASSERT_EQ(shell::GetString(480, 220, 40, 600), text);
    for (int y = 0; y < 480; ++y)
      for (int x = 601; x < 640; ++x) ASSERT_NE(M().Graphics.At(x, y), 15) << n << " keys";
  }
  // Left is what fits with room for the cursor, drawn once on a clean screen.
  const auto typed = platform::TheMachine().Graphics.Pixels;
  graph::ClearDevice();
  graph::SetColor(15);
  std::string tail = "Ende";
  // The room is 600 - 480 = 120 pixels, with "_" measured as the cursor. k starts at 35, the J
  // before "Ende", and walks left. The loop ends on width alone, so the text must stay wider than
  // the room.
  for (std::size_t k = keys.size() - 5; graph::TextWidth(char(keys[k]) + tail + "_") <= 120; --k)
    tail.insert(tail.begin(), char(keys[k]));
  graph::OutTextXY(480, 220, tail);
  EXPECT_TRUE(platform::TheMachine().Graphics.Pixels == typed) << "shown: " << tail;
}

TEST_F(GetStringTest, EachKeyRedrawsTheText) {
  Keys({'a', 'b', 8, 8, 13});
  EXPECT_EQ(shell::GetString(480, 220, 40), "");
  EXPECT_FALSE(AnyWhite());
}

}  // namespace
