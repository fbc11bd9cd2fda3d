/*
 * Checks the text console: writing with wrap and scroll on an 80 x 25 screen, cursor moves, line
 * and key input, and the exit with a run error. The functions work on the one screen and key queue
 * of platform::TheMachine(), so the Console fixture resets both before a test. A test queues its
 * keys first and then reads, and TearDown fails it if bytes are left over.
 */
#include "shell/console.h"

#include <gtest/gtest.h>

#include "platform/machine.h"
#include "shell/run_error.h"

namespace console {
namespace {

platform::TextScreen& Screen() {
  return platform::TheMachine().Text;
}
std::string Row(int y) {
  return Screen().Row(y);
}

// The list form is needed for extended keys, which begin with a 0 byte: a string literal passed as
// text would stop at it.
void Keys(std::initializer_list<int> bytes) {
  for (int b : bytes) platform::TheMachine().Keys.Push(static_cast<uint8_t>(b));
}
void Keys(std::string_view text) {
  for (char c : text) platform::TheMachine().Keys.Push(static_cast<uint8_t>(c));
}

// Each row y of the screen holds its own number, so that scrolling shows.
void NumberRows() {
  ClrScr();
  for (int y = 1; y <= 25; ++y) {
    GotoXY(1, y);
    // At most six characters are written from column 1, so row 25 does not scroll.
    Write("row " + std::to_string(y));
  }
}

class Console : public testing::Test {
 protected:
  void SetUp() override {
    Screen() = platform::TextScreen{};
    platform::TheMachine().Keys.Clear();
  }
  void TearDown() override { EXPECT_TRUE(platform::TheMachine().Keys.Empty()); }
};

TEST_F(Console, ClrScrBlanksAndHomes) {
  GotoXY(30, 12);
  Write("x");
  ClrScr();
  EXPECT_EQ(Row(12), "");
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 1);
}

TEST_F(Console, WriteRunsOnIntoTheNextRowAtColumn80) {
  GotoXY(76, 3);
  Write("abcdefgh");
  // Columns 76 to 80 take five letters, and fgh moves on to row 4, leaving the cursor in column 4.
  EXPECT_EQ(Row(3), std::string(75, ' ') + "abcde");
  EXPECT_EQ(Row(4), "fgh");
  EXPECT_EQ(WhereX(), 4);
  EXPECT_EQ(WhereY(), 4);
}

TEST_F(Console, TheLastCellOfTheScreenScrolls) {
  NumberRows();
  GotoXY(80, 25);
  // Filling column 80 of row 25 scrolls at once, not at the next character, so the row holding z
  // is already row 24.
  Write("z");
  EXPECT_EQ(Row(1), "row 2");
  EXPECT_EQ(Row(24), "row 25" + std::string(73, ' ') + "z");
  EXPECT_EQ(Row(25), "");
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 25);
}

TEST_F(Console, WriteLnMovesDownAndScrollsOnlyOnRow25) {
  NumberRows();
  GotoXY(10, 24);
  WriteLn();
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 25);
  EXPECT_EQ(Row(1), "row 1");
  GotoXY(10, 25);
  WriteLn();
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 25);
  EXPECT_EQ(Row(1), "row 2");
  EXPECT_EQ(Row(24), "row 25");
  EXPECT_EQ(Row(25), "");
}

TEST_F(Console, GotoXYAndWhereY) {
  GotoXY(35, 17);
  EXPECT_EQ(WhereX(), 35);
  EXPECT_EQ(WhereY(), 17);
  Write("ab");
  EXPECT_EQ(Row(17), std::string(34, ' ') + "ab");
}

TEST_F(Console, WriteNumberRightAlignsInItsField) {
  // The width is a minimum: 1000 in 3 keeps its four digits. The sign counts, so -5 in 4 gets two
  // blanks.
  const struct {
    long value;
    int width;
    const char* text;
  } cases[] = {
      {7, 3, "  7"}, {42, 3, " 42"},      {1000, 3, "1000"}, {0, 1, "0"},      {-5, 4, "  -5"},
      {12, 0, "12"}, {54432, 0, "54432"}, {123, 2, "123"},   {9, 6, "     9"},
  };
  for (const auto& c : cases) {
    ClrScr();
    Write("[");
    WriteNumber(c.value, c.width);
    Write("]");
    EXPECT_EQ(Row(1), std::string("[") + c.text + "]") << c.value << " in " << c.width;
  }
}

TEST_F(Console, WritesShowOnTheScreenGeneration) {
  uint64_t before = Screen().Generation;
  Write("a");
  EXPECT_GT(Screen().Generation, before);
  before = Screen().Generation;
  GotoXY(5, 5);
  EXPECT_GT(Screen().Generation, before);
}

TEST_F(Console, ReadLineEchoesAndEndsAtTheStartOfTheNextRow) {
  GotoXY(1, 20);
  Write("  Name : ");
  Keys("Karte 1\r");
  EXPECT_EQ(ReadLine(), "Karte 1");
  EXPECT_EQ(Row(20), "  Name : Karte 1");
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 21);
}

TEST_F(Console, ReadLineEditing) {
  // A 0 byte makes the next byte part of an extended key, so the 13 after the second 0 does not
  // end the line.
  const struct {
    const char* name;
    std::vector<int> keys;
    std::string line;
  } cases[] = {
      {"backspace", {'a', 'b', 'c', 8, 'd', 13}, "abd"},
      {"backspace on nothing", {8, 8, 'x', 13}, "x"},
      {"esc removes all", {'a', 'b', 27, 'c', 13}, "c"},
      {"esc then backspace", {'a', 27, 8, 13}, ""},
      {"extended keys are passed over", {0, 72, 'a', 0, 13, 'b', 13}, "ab"},
      {"tab and other controls are passed over", {'a', 9, 10, 7, 'b', 13}, "ab"},
      {"code page 437 letters are taken", {0x84, 0xE1, 13}, "\x84\xE1"},
      {"empty", {13}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClrScr();
    Write(">");
    for (int k : c.keys) Keys({k});
    EXPECT_EQ(ReadLine(), c.line);
    EXPECT_EQ(Row(1), ">" + c.line);
    EXPECT_EQ(WhereY(), 2);
  }
}

TEST_F(Console, ReadLineTakesAt126Characters) {
  GotoXY(1, 5);
  Keys(std::string(130, 'x') + "\r");
  EXPECT_EQ(ReadLine(), std::string(126, 'x'));
  EXPECT_EQ(Row(5), std::string(80, 'x'));
  EXPECT_EQ(Row(6), std::string(46, 'x'));
  EXPECT_EQ(WhereY(), 7);

  // Backspace makes room again, and steps back over the row border.
  ClrScr();
  // The 126 letters fill row 1 and 46 columns of row 2. Of the 47 backspaces, 46 empty row 2 and
  // the last takes column 80 of row 1, leaving 79 letters before zz.
  Keys(std::string(126, 'y') + std::string(47, '\b') + "zz\r");
  EXPECT_EQ(ReadLine(), std::string(79, 'y') + "zz");
  EXPECT_EQ(Row(1), std::string(79, 'y') + "z");
  EXPECT_EQ(Row(2), "z");
}

TEST_F(Console, ReadLineOnRow25Scrolls) {
  NumberRows();
  GotoXY(7, 25);
  Keys("ab\r");
  EXPECT_EQ(ReadLine(), "ab");
  EXPECT_EQ(Row(24), "row 25ab");
  EXPECT_EQ(Row(25), "");
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 25);
}

TEST_F(Console, ReadFirstCharKeepsTheFirstOr13) {
  // The rest of the line is consumed along with the first letter, and an empty line gives 13. Two
  // reads from row 1 end on row 3.
  Keys("bcd\r");
  EXPECT_EQ(ReadFirstChar(), 'b');
  Keys("\r");
  EXPECT_EQ(ReadFirstChar(), 13);
  EXPECT_EQ(WhereY(), 3);
}

TEST_F(Console, ReadKeyAndKeyPressed) {
  EXPECT_FALSE(KeyPressed());
  Keys({'q', 0, 80});
  EXPECT_TRUE(KeyPressed());
  EXPECT_EQ(ReadKey(), 'q');
  // An extended key arrives in two reads, first 0 and then its code.
  EXPECT_EQ(ReadKey(), 0);
  EXPECT_TRUE(KeyPressed());
  EXPECT_EQ(ReadKey(), 80);
  EXPECT_FALSE(KeyPressed());
  EXPECT_EQ(Row(1), "");  // no echo
}

TEST_F(Console, RunErrorReportsOnTheTextScreenAndStderrAndExits) {
  platform::TheMachine().Active = platform::Screen::Graphics;
  GotoXY(5, 10);
  Write("half a line");
  testing::internal::CaptureStderr();
  // Stays -1 if no ExitRequest is thrown, so a RunError that simply returned would fail the check
  // on 101.
  int code = -1;
  try {
    shell::RunError(101, "SaveMap");
  } catch (const platform::ExitRequest& e) {
    code = e.Code;
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Runtime error 101 at SaveMap.\n");
  EXPECT_EQ(code, 101);
  // The cursor stood in the middle of row 10, so the message has to start on a fresh row.
  EXPECT_EQ(Row(11), "Runtime error 101 at SaveMap.");
  EXPECT_EQ(platform::TheMachine().Active, platform::Screen::Text);
}

TEST(UpCase, OnlyTheLettersAToZ) {
  EXPECT_EQ(UpCase('a'), 'A');
  EXPECT_EQ(UpCase('z'), 'Z');
  EXPECT_EQ(UpCase('A'), 'A');
  EXPECT_EQ(UpCase('1'), '1');
  EXPECT_EQ(UpCase('\x84'), '\x84');  // ä stays
  // The brace follows z in the character code, so it catches a range that runs one too far.
  EXPECT_EQ(UpCase('{'), '{');
}

}  // namespace
}  // namespace console
