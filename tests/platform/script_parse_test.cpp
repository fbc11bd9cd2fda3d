/*
 * Checks how ParseScript turns script text into a flat list of steps, or into a ParseError with a
 * line number and message. Steps unwraps the good result and reports an error as a test failure;
 * KeyBytes joins the text of key steps so that typing can be compared as one string. One command
 * may yield several steps, each carrying the 1-based line it came from. The last test feeds in
 * malformed lines and expects the error to name the right one.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "platform/mouse_driver.h"
#include "platform/script/script.h"

namespace {

using platform::MouseDriver;
using platform::script::Op;
using platform::script::ParseError;
using platform::script::ParseScript;
using platform::script::Step;

// ADD_FAILURE does not stop the calling test, so an error comes back as an empty list; the
// callers' size assertions then end the test before they index it.
std::vector<Step> Steps(std::string_view text) {
  auto parsed = ParseScript(text);
  if (auto* error = std::get_if<ParseError>(&parsed)) {
    ADD_FAILURE() << "line " << error->Line << ": " << error->Message;
    return {};
  }
  return std::get<std::vector<Step>>(parsed);
}

// The keys of a script as one string of bytes.
std::string KeyBytes(const std::vector<Step>& steps) {
  // std::string keeps zero bytes, so two-byte keys survive the joining.
  std::string bytes;
  for (const Step& s : steps) {
    EXPECT_EQ(s.Kind, Op::Key);
    bytes += s.Text;
  }
  return bytes;
}

// Seven characters give seven steps although ö and ß take two bytes each in UTF-8; they become the
// single bytes 0x94 and 0xE1. The expected literal is split because the e after \xe1 would
// otherwise be read as another hex digit.
TEST(ScriptParse, TextBecomesOneKeyPerCharacterInCodePage437) {
  auto steps = Steps("type Größe 2\n");
  ASSERT_EQ(steps.size(), 7u);
  EXPECT_EQ(KeyBytes(steps),
            "Gr\x94\xe1"
            "e 2");
  for (const Step& s : steps) EXPECT_EQ(s.Line, 1);

  // One blank after the command separates; the second and the trailing one are typed. `line` then
  // adds Enter as a carriage return.
  EXPECT_EQ(KeyBytes(Steps("line  welt.map \n")), " welt.map \r");
  EXPECT_EQ(KeyBytes(Steps("line\n")), "\r");
}

TEST(ScriptParse, NamedKeysAndBytes) {
  struct Case {
    const char* Line;
    std::string Bytes;
  };
  // Extended keys are a 0 followed by a scan code, held in one step. Their strings need the
  // explicit length 2, as a plain C string would end at the 0. Key names ignore case, and #n gives
  // one byte by its decimal value: #72 is "H", while Up is 0 and then 72.
  const Case cases[] = {
      {"key Enter", "\r"},
      {"key Esc", "\x1b"},
      {"key Backspace", "\b"},
      {"key Tab", "\t"},
      {"key Space", " "},
      {"key Up", std::string("\0\x48", 2)},
      {"key Down", std::string("\0\x50", 2)},
      {"key Left", std::string("\0\x4b", 2)},
      {"key Right", std::string("\0\x4d", 2)},
      {"key Home", std::string("\0\x47", 2)},
      {"key End", std::string("\0\x4f", 2)},
      {"key PgUp", std::string("\0\x49", 2)},
      {"key PgDn", std::string("\0\x51", 2)},
      {"key Ins", std::string("\0\x52", 2)},
      {"key Del", std::string("\0\x53", 2)},
      {"key F1", std::string("\0\x3b", 2)},
      {"key F10", std::string("\0\x44", 2)},
      {"key pgdn", std::string("\0\x51", 2)},
      {"key ESC", "\x1b"},
      {"key #0", std::string("\0", 1)},
      {"key #72", "H"},
      {"key #255", "\xff"},
  };
  for (const Case& c : cases) {
    auto steps = Steps(c.Line);
    ASSERT_EQ(steps.size(), 1u) << c.Line;
    EXPECT_EQ(steps[0].Kind, Op::Key) << c.Line;
    EXPECT_EQ(steps[0].Text, c.Bytes) << c.Line;
  }
}

TEST(ScriptParse, MouseCommandsExpandIntoMovesAndButtons) {
  auto steps = Steps("move 1 2\npress right\nrelease right\nclick 639 479\ndrag 10 20 30 40\n");
  // A click becomes move, press, release, and a drag puts a second move between press and release,
  // all on the command's own line. The zeros in fields a step does not use are fillers and are not
  // compared.
  const struct {
    Op Kind;
    int X, Y;
    uint16_t Button;
    int Line;
  } want[] = {
      {Op::Move, 1, 2, 0, 1},
      {Op::Press, 0, 0, MouseDriver::Right, 2},
      {Op::Release, 0, 0, MouseDriver::Right, 3},
      {Op::Move, 639, 479, 0, 4},
      {Op::Press, 0, 0, MouseDriver::Left, 4},
      {Op::Release, 0, 0, MouseDriver::Left, 4},
      {Op::Move, 10, 20, 0, 5},
      {Op::Press, 0, 0, MouseDriver::Left, 5},
      {Op::Move, 30, 40, 0, 5},
      {Op::Release, 0, 0, MouseDriver::Left, 5},
  };
  ASSERT_EQ(steps.size(), std::size(want));
  for (std::size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i].Kind, want[i].Kind) << i;
    EXPECT_EQ(steps[i].Line, want[i].Line) << i;
    if (want[i].Kind == Op::Move) {
      EXPECT_EQ(steps[i].X, want[i].X) << i;
      EXPECT_EQ(steps[i].Y, want[i].Y) << i;
    } else {
      EXPECT_EQ(steps[i].Button, want[i].Button) << i;
    }
  }
  // Without a button name the left button is meant.
  EXPECT_EQ(Steps("press")[0].Button, MouseDriver::Left);
  EXPECT_EQ(Steps("release middle")[0].Button, MouseDriver::Middle);
}

TEST(ScriptParse, ChecksAndDumps) {
  // File names may hold blanks inside but lose them at the end. After a row number one blank
  // separates and the rest belongs to the expected text, so three blanks leave two.
  auto steps = Steps(
      "screenshot out dir/shot.png  \ntextdump t.txt\npixel 639 479 15\nexpect 25   Größe  \n"
      "expect 1\n");
  ASSERT_EQ(steps.size(), 5u);
  EXPECT_EQ(steps[0].Kind, Op::Screenshot);
  EXPECT_EQ(steps[0].Text, "out dir/shot.png");
  EXPECT_EQ(steps[1].Kind, Op::TextDump);
  EXPECT_EQ(steps[1].Text, "t.txt");
  EXPECT_EQ(steps[2].Kind, Op::Pixel);
  EXPECT_EQ(steps[2].X, 639);
  EXPECT_EQ(steps[2].Y, 479);
  EXPECT_EQ(steps[2].Colour, 15);
  EXPECT_EQ(steps[3].Kind, Op::Expect);
  EXPECT_EQ(steps[3].Y, 25);
  EXPECT_EQ(steps[3].Text,
            "  Gr\x94\xe1"
            "e");  // leading blanks count, trailing do not
  // A row number alone is valid and expects empty text.
  EXPECT_EQ(steps[4].Text, "");

  // Blanks before a file name or a row number separate, as between words.
  auto spaced = Steps("screenshot   a.png\ntextdump \tb.txt\nexpect   7  x\n");
  ASSERT_EQ(spaced.size(), 3u);
  EXPECT_EQ(spaced[0].Text, "a.png");
  EXPECT_EQ(spaced[1].Text, "b.txt");
  EXPECT_EQ(spaced[2].Y, 7);
  EXPECT_EQ(spaced[2].Text, " x");
}

TEST(ScriptParse, CloseIsAnInputStep) {
  auto steps = Steps("close\n  close  \n");
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].Kind, Op::Close);
  EXPECT_EQ(steps[1].Kind, Op::Close);
  EXPECT_TRUE(platform::script::IsInput(Op::Close));
}

TEST(ScriptParse, CommentsBlankLinesAndLineEnds) {
  auto steps = Steps("# a comment\n\n   \n  # indented comment\r\ntype a\r\n\ttype b");
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].Text, "a");
  EXPECT_EQ(steps[0].Line, 5);
  EXPECT_EQ(steps[1].Text, "b");
  EXPECT_EQ(steps[1].Line, 6);
  EXPECT_TRUE(Steps("").empty());
}

TEST(ScriptParse, MalformedLinesAreNamed) {
  // The numbers sit just outside their ranges: x 640, y 480, colour 16, rows 0 and 26, byte 256.
  // Signs are refused even where the value would fit, as in #+7 and -0. Commands, unlike key
  // names, must be in lower case, and € has no place in code page 437.
  const char* cases[] = {
      "bogus",         "Type abc",    "type",         "type €uro",        "key",
      "key Nothing",   "key Up Down", "key #256",     "key #-1",          "key #1x",
      "move 1",        "move 640 0",  "move 0 480",   "move -1 0",        "move a b",
      "move 1 2 3",    "click 1",     "drag 1 2 3",   "press left right", "press both",
      "release 1",     "screenshot",  "textdump   ",  "pixel 1 2",        "pixel 1 2 16",
      "pixel 640 0 1", "expect",      "expect 0 x",   "expect 26 x",      "expect x",
      "expect 1 €",    "key #-0",     "key #+7",      "key # 7",          "key F\x11",
      "key \x05p",     "move +1 2",   "pixel 1 2 -0", "close now",
  };
  for (const char* line : cases) {
    // The bad line is the third, after a good line and a comment, so a count that skipped comments
    // would show. The valid lines around it must not turn the result into a list of steps.
    auto parsed = ParseScript(std::string("type ok\n# fine\n") + line + "\ntype 9\n");
    auto* error = std::get_if<ParseError>(&parsed);
    ASSERT_NE(error, nullptr) << line;
    EXPECT_EQ(error->Line, 3) << line;
    EXPECT_FALSE(error->Message.empty()) << line;
  }
}

}  // namespace
