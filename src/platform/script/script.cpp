/*
 * Turns script text into a flat list of steps. ParseScript skips blank and comment lines, splits
 * each other line into a command and its rest, and gives both to a LineParser, which appends to
 * the shared step list. One command may become several steps: a click is a move, a press and a
 * release. Arguments are checked before a step is added, so a malformed line adds nothing, and its
 * message ends up in the ParseError that replaces the steps.
 */
#include "platform/script/script.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "platform/cp437.h"
#include "platform/key_queue.h"
#include "platform/mouse_driver.h"
#include "platform/text_lines.h"

namespace platform::script {

namespace {

struct NamedKey {
  std::string_view Name;
  std::string Bytes;
};

const std::array<NamedKey, 25>& KeyNames() {
  static const std::array<NamedKey, 25> names = [] {
    // Built from a list of characters because a string literal would end at the leading 0. Up
    // becomes the two bytes 0 and 72, the same pair that KeyQueue::PushExtended queues.
    auto ext = [](uint8_t scan) { return std::string{'\0', static_cast<char>(scan)}; };
    return std::array<NamedKey, 25>{{
        {"Enter", "\r"},
        {"Esc", "\x1b"},
        {"Backspace", "\b"},
        {"Tab", "\t"},
        {"Space", " "},
        {"Up", ext(scan::Up)},
        {"Down", ext(scan::Down)},
        {"Left", ext(scan::Left)},
        {"Right", ext(scan::Right)},
        {"Home", ext(scan::Home)},
        {"End", ext(scan::End)},
        {"PgUp", ext(scan::PgUp)},
        {"PgDn", ext(scan::PgDn)},
        {"Ins", ext(scan::Ins)},
        {"Del", ext(scan::Del)},
        {"F1", ext(59)},
        {"F2", ext(60)},
        {"F3", ext(61)},
        {"F4", ext(62)},
        {"F5", ext(63)},
        {"F6", ext(64)},
        {"F7", ext(65)},
        {"F8", ext(66)},
        {"F9", ext(67)},
        {"F10", ext(68)},
    }};
  }();
  return names;
}

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

bool SameLetters(std::string_view a, std::string_view b) {
  // Both ends are passed, so names of different length are unequal and a prefix such as "Pg"
  // matches nothing.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return Lower(x) == Lower(y); });
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view TrimLeft(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  return s;
}

std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Runs of blanks separate words without giving empty ones. The words are views into s and last
// only as long as its text.
std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && IsBlank(s[i])) ++i;
    std::size_t start = i;
    while (i < s.size() && !IsBlank(s[i])) ++i;
    if (i > start) words.push_back(s.substr(start, i - start));
  }
  return words;
}

// Decimal digits only: no sign, no blanks.
std::optional<int> Number(std::string_view word, int max) {
  // This check comes first because from_chars would accept a minus sign, and an empty word has no
  // value.
  if (word.empty() ||
      !std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  int value = 0;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // A number too large for int fails with an error here instead of wrapping. With max 639, "0639"
  // gives 639 while "640" gives nothing.
  if (error != std::errc() || end != word.data() + word.size() || value > max) return std::nullopt;
  return value;
}

// Reads one line into steps; a message when it is malformed.
class LineParser {
 public:
  LineParser(int line, std::vector<Step>& steps) : line_(line), steps_(steps) {}

  std::optional<std::string> Parse(std::string_view command, std::string_view rest) {
    // Commands are matched in lower case only, unlike key and button names. The rest is not
    // trimmed for type, so "type" followed by two blanks types one blank.
    if (command == "type") {
      if (rest.empty()) return "type needs a text";
      return Type(rest);
    }
    if (command == "line") {
      // An empty rest is fine here: the line then consists of Enter alone.
      if (auto error = Type(rest)) return error;
      Add(Op::Key).Text = "\r";
      return std::nullopt;
    }
    if (command == "key") return Key(rest);
    if (command == "move") return Points(rest, 1, false);
    if (command == "click") return Points(rest, 1, true);
    if (command == "drag") return Points(rest, 2, true);
    if (command == "press" || command == "release") {
      auto button = Button(rest);
      if (!button) return "unknown button \"" + std::string(rest) + "\" (left, right or middle)";
      Add(command == "press" ? Op::Press : Op::Release).Button = *button;
      return std::nullopt;
    }
    if (command == "screenshot" || command == "textdump") {
      // Only the outer blanks go, so a file name may contain blanks.
      std::string_view file = TrimRight(TrimLeft(rest));
      if (file.empty()) return std::string(command) + " needs a file name";
      Add(command == "screenshot" ? Op::Screenshot : Op::TextDump).Text = file;
      return std::nullopt;
    }
    if (command == "close") {
      if (!Words(rest).empty()) return "close takes nothing after it";
      Add(Op::Close);
      return std::nullopt;
    }
    if (command == "pixel") return Pixel(rest);
    if (command == "expect") return Expect(rest);
    return "unknown command \"" + std::string(command) + "\"";
  }

 private:
  // The reference is good only until the next Add, which may move the whole vector; fill in a step
  // before adding another.
  Step& Add(Op kind) {
    Step& step = steps_.emplace_back();
    step.Kind = kind;
    step.Line = line_;
    return step;
  }

  void AddMove(std::pair<int, int> point) {
    Step& step = Add(Op::Move);
    step.X = point.first;
    step.Y = point.second;
  }

  std::optional<std::string> Type(std::string_view utf8) {
    // A question mark in the script counts on both sides, so the counts differ only when the
    // conversion put in others. The check stands before the loop so that no part of a refused text
    // is added.
    std::string bytes = cp437::FromUtf8(utf8);
    // Every character without a byte turns into '?'.
    if (std::count(bytes.begin(), bytes.end(), '?') != std::count(utf8.begin(), utf8.end(), '?'))
      return "text has characters without a code page 437 byte";
    // Each byte becomes its own step, since a Key step is one press: "ab" gives two.
    for (char b : bytes) Add(Op::Key).Text = std::string(1, b);
    return std::nullopt;
  }

  std::optional<std::string> Key(std::string_view rest) {
    auto words = Words(rest);
    if (words.size() != 1) return "key needs one key name";
    std::string_view name = words[0];
    // "#65" delivers the byte 65, an "A", and "#0" a single 0 byte with no scan code after it. A
    // lone "#" is too short for this branch and ends as an unknown key.
    if (name.size() > 1 && name[0] == '#') {
      auto value = Number(name.substr(1), 255);
      if (!value) return "key byte must be #0..#255";
      Add(Op::Key).Text = std::string(1, static_cast<char>(*value));
      return std::nullopt;
    }
    for (const NamedKey& key : KeyNames()) {
      if (SameLetters(key.Name, name)) {
        Add(Op::Key).Text = key.Bytes;
        return std::nullopt;
      }
    }
    return "unknown key \"" + std::string(name) + "\"";
  }

  static std::optional<uint16_t> Button(std::string_view rest) {
    auto words = Words(rest);
    // No word means the left button; two or more give nothing, which Parse reports as an unknown
    // button.
    if (words.empty()) return MouseDriver::Left;
    if (words.size() > 1) return std::nullopt;
    if (SameLetters(words[0], "left")) return MouseDriver::Left;
    if (SameLetters(words[0], "right")) return MouseDriver::Right;
    if (SameLetters(words[0], "middle")) return MouseDriver::Middle;
    return std::nullopt;
  }

  // move (one point, no button), click (one point), drag (two points).
  std::optional<std::string> Points(std::string_view rest, std::size_t count, bool withButton) {
    auto words = Words(rest);
    // The count is 1 or 2, as points[0] is always used and a drag also needs points[1].
    if (words.size() != 2 * count) return "expected " + std::to_string(2 * count) + " coordinates";
    std::vector<std::pair<int, int>> points;
    for (std::size_t i = 0; i < count; ++i) {
      auto x = Number(words[2 * i], 639);
      auto y = Number(words[2 * i + 1], 479);
      if (!x || !y) return "coordinates must be 0..639 and 0..479";
      points.emplace_back(*x, *y);
    }
    // The pointer moves before the button goes down, so the press lands on the first point. "drag
    // 10 20 30 40" becomes move to 10,20, press, move to 30,40, release.
    AddMove(points[0]);
    if (!withButton) return std::nullopt;
    Add(Op::Press).Button = MouseDriver::Left;
    if (count == 2) AddMove(points[1]);
    Add(Op::Release).Button = MouseDriver::Left;
    return std::nullopt;
  }

  std::optional<std::string> Pixel(std::string_view rest) {
    auto words = Words(rest);
    if (words.size() != 3) return "pixel needs X Y COLOUR";
    auto x = Number(words[0], 639);
    auto y = Number(words[1], 479);
    auto colour = Number(words[2], 15);
    if (!x || !y || !colour) return "pixel needs X 0..639, Y 0..479 and a colour 0..15";
    Step& step = Add(Op::Pixel);
    step.X = *x;
    step.Y = *y;
    step.Colour = *colour;
    return std::nullopt;
  }

  std::optional<std::string> Expect(std::string_view rest) {
    rest = TrimLeft(rest);
    std::size_t end = 0;
    while (end < rest.size() && !IsBlank(rest[end])) ++end;
    // Number only limits the top, so row 0 is turned away by the separate test below.
    auto row = Number(rest.substr(0, end), 25);
    if (!row || *row < 1) return "expect needs a row 1..25";
    // The row is compared with its trailing blanks removed, so the text is too.
    std::string_view text = TrimRight(end < rest.size() ? rest.substr(end + 1) : "");
    // Blanks at the front of the text beyond the one separator are kept, as they set its column:
    // "expect 3" followed by two blanks and "ab" looks for " ab". With nothing after the row
    // number, the expected row is empty.
    std::string bytes = cp437::FromUtf8(text);
    if (std::count(bytes.begin(), bytes.end(), '?') != std::count(text.begin(), text.end(), '?'))
      return "text has characters without a code page 437 byte";
    // Measured after conversion, when each character is one byte; the UTF-8 text may be longer.
    if (bytes.size() > 80) return "a row holds at most 80 characters";
    Step& step = Add(Op::Expect);
    step.Text = bytes;
    step.Y = *row;
    return std::nullopt;
  }

  int line_;
  std::vector<Step>& steps_;
};

}  // namespace

std::variant<std::vector<Step>, ParseError> ParseScript(std::string_view text) {
  std::vector<Step> steps;
  std::optional<ParseError> failed;
  // The callback gives true to go on and false once a line has failed, so that the first error is
  // the one reported.
  platform::ForEachLine(text, [&](int number, std::string_view line) {
    std::size_t start = 0;
    while (start < line.size() && IsBlank(line[start])) ++start;
    line.remove_prefix(start);
    // A "#" starts a comment only as the first character after the indent; later in a line it
    // belongs to the text, as in "key #13".
    if (line.empty() || line[0] == '#') return true;

    std::size_t gap = 0;
    while (gap < line.size() && !IsBlank(line[gap])) ++gap;
    std::string_view command = line.substr(0, gap);
    // The text of type, line and expect starts after exactly one blank.
    std::string_view rest = gap < line.size() ? line.substr(gap + 1) : std::string_view{};
    LineParser parser(number, steps);
    if (auto error = parser.Parse(command, rest)) failed = ParseError{number, *error};
    return !failed;
  });
  // On failure the steps of the good lines before it are dropped, so a caller never gets half a
  // script.
  if (failed) return *failed;
  return steps;
}

}  // namespace platform::script
