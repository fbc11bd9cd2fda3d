// The script parser on any text: it names a line of the text when it refuses
// it, and every step it gives keeps the ranges of its command.  A parsed
// script written back in the commands' plain form parses as the same steps.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fuzz_check.h"
#include "platform/cp437.h"
#include "platform/mouse_driver.h"
#include "platform/script/script.h"

namespace {

using platform::MouseDriver;
using platform::script::Op;
using platform::script::ParseError;
using platform::script::Step;

// Parses text that this harness has built itself, so a refusal is a failure and not a result. The
// check stands before std::get, which would throw on a variant that holds a ParseError.
std::vector<Step> MustParse(const std::string& text) {
  auto parsed = platform::script::ParseScript(text);
  fuzz::Require(std::holds_alternative<std::vector<Step>>(parsed), "a plain script parses");
  return std::get<std::vector<Step>>(parsed);
}

// The key names of the step language, by the bytes they deliver.
const std::map<std::string, std::string>& NamesOfKeys() {
  // Built once, on the first call, by asking the parser itself what each name delivers. The table
  // so holds no key codes of its own and follows the parser when they change.
  static const std::map<std::string, std::string> names = [] {
    std::map<std::string, std::string> m;
    for (const char* name :
         {"Enter", "Esc", "Backspace", "Tab",  "Space", "Up",  "Down", "Left", "Right",
          "Home",  "End", "PgUp",      "PgDn", "Ins",   "Del", "F1",   "F2",   "F3",
          "F4",    "F5",  "F6",        "F7",   "F8",    "F9",  "F10"}) {
      std::vector<Step> steps = MustParse(std::string("key ") + name);
      // Without exactly one step, steps[0] below would be missing or would not stand for the whole
      // name.
      fuzz::Require(steps.size() == 1, "a key name gives one step");
      m[steps[0].Text] = name;
    }
    return m;
  }();
  return names;
}

const char* ButtonName(uint16_t button) {
  // Any value but Left and Right comes out as "middle". CheckStep has to run first, as it turns
  // other values away.
  return button == MouseDriver::Left ? "left" : button == MouseDriver::Right ? "right" : "middle";
}

std::string Numbers(std::initializer_list<int> values) {
  std::string out;
  // Each number brings its own leading blank, so {3, 4} gives " 3 4" and the caller's command word
  // needs none after it.
  for (int v : values) out += " " + std::to_string(v);
  return out;
}

// One line per step.  Lines end in CR LF: the parser takes one CR off, so
// a text that ends in CR keeps it.
std::string WrittenBack(const std::vector<Step>& steps) {
  std::string out;
  for (const Step& s : steps) {
    switch (s.Kind) {
      case Op::Key:
        // A key of one byte is written by its number. The cast keeps byte 200 as 200 where char is
        // signed; without it the text would read -56. Longer texts need a name, and at() throws
        // for one that CheckStep has not let through.
        if (s.Text.size() == 1)
          out += "key #" + std::to_string(static_cast<uint8_t>(s.Text[0]));
        else
          out += "key " + NamesOfKeys().at(s.Text);
        break;
      case Op::Move:
        out += "move" + Numbers({s.X, s.Y});
        break;
      case Op::Press:
      case Op::Release:
        out += std::string(s.Kind == Op::Press ? "press " : "release ") + ButtonName(s.Button);
        break;
      case Op::Close:
        out += "close";
        break;
      case Op::Screenshot:
      case Op::TextDump:
        out += std::string(s.Kind == Op::Screenshot ? "screenshot " : "textdump ") + s.Text;
        break;
      case Op::Pixel:
        out += "pixel" + Numbers({s.X, s.Y, s.Colour});
        break;
      case Op::Expect:
        // Y holds the text row here, not a pixel. The text is kept at one byte per character, so
        // each byte can be turned into UTF-8 alone.
        out += "expect " + std::to_string(s.Y) + " ";
        // ToUtf8 shows a NUL to people as U+FFFD; the script took it as
        // U+0000, so it is written back as that.
        for (char c : s.Text) out += c == '\0' ? std::string(1, '\0') : cp437::ToUtf8({&c, 1});
        break;
    }
    out += "\r\n";
  }
  return out;
}

// Checks one step by its kind; `lines` is the number of lines in the script. WrittenBack relies on
// these checks for button and key names, so they come before it.
void CheckStep(const Step& s, int lines) {
  using fuzz::Require;
  Require(s.Line >= 1 && s.Line <= lines, "a step names a line of the script");
  switch (s.Kind) {
    case Op::Key:
      Require(s.Text.size() == 1 || NamesOfKeys().count(s.Text) == 1,
              "a key is one byte or a named key");
      break;
    case Op::Move:
    case Op::Pixel:
      // Move shares this case with Pixel, so the colour in a Move step must lie in 0..15 too,
      // though WrittenBack doesn't write it.
      Require(s.X >= 0 && s.X <= 639 && s.Y >= 0 && s.Y <= 479, "a point lies on the screen");
      Require(s.Colour >= 0 && s.Colour <= 15, "a colour is 0..15");
      break;
    case Op::Press:
    case Op::Release:
      Require(s.Button == MouseDriver::Left || s.Button == MouseDriver::Right ||
                  s.Button == MouseDriver::Middle,
              "a button is left, right or middle");
      break;
    case Op::Close:
      break;
    case Op::Screenshot:
    case Op::TextDump:
      // The test for an empty name comes first because front() and back() may not be called on an
      // empty string.
      Require(!s.Text.empty() && s.Text.front() != ' ' && s.Text.back() != ' ',
              "a file name is not empty and has no blanks around it");
      break;
    case Op::Expect:
      Require(s.Y >= 1 && s.Y <= 25 && s.Text.size() <= 80, "an expected row is 1..25, 80 wide");
      break;
  }
}

bool SameSteps(const std::vector<Step>& a, const std::vector<Step>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].Kind != b[i].Kind || a[i].Text != b[i].Text || a[i].X != b[i].X || a[i].Y != b[i].Y ||
        a[i].Colour != b[i].Colour || a[i].Button != b[i].Button)
      return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using fuzz::Require;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // Counts line feeds, plus one for a last line without one: "a\n" has 1 line, "a\nb" has 2. An
  // empty text has 0, so it can pass only by parsing to no steps at all; a refusal would have no
  // line to name.
  const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n') +
                                     (!text.empty() && text.back() != '\n'));

  auto parsed = platform::script::ParseScript(text);
  if (auto* error = std::get_if<ParseError>(&parsed)) {
    Require(error->Line >= 1 && error->Line <= lines, "a refusal names a line of the script");
    Require(!error->Message.empty(), "a refusal says why");
    return 0;
  }
  const auto& steps = std::get<std::vector<Step>>(parsed);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    CheckStep(steps[i], lines);
    // Equal line numbers are allowed, since one line may give several steps.
    Require(i == 0 || steps[i - 1].Line <= steps[i].Line, "steps keep the order of their lines");
  }
  // Runs after every step has passed CheckStep, so the writer meets only keys and buttons it can
  // name.
  Require(SameSteps(MustParse(WrittenBack(steps)), steps),
          "a script written back in plain form parses as the same steps");
  return 0;
}
