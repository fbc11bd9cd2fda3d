#pragma once
// A script for the headless runner: one command per line, parsed into the
// steps the runner applies.  Input steps (keys, pointer moves, buttons) feed
// the machine; check and dump steps look at it.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::script {

enum class Op { Key, Move, Press, Release, Close, Screenshot, TextDump, Pixel, Expect };

struct Step {
  Op Kind = Op::Key;
  int Line = 0;         // 1-based line of the script it came from
  std::string Text;     // Key: the bytes one press delivers; Expect: the row in
                        // code page 437; Screenshot, TextDump: the file name
  int X = 0, Y = 0;     // Move, Pixel; Expect: Y is the row 1..25
  int Colour = 0;       // Pixel
  uint16_t Button = 0;  // Press, Release: the mouse driver's button bit
};

constexpr bool IsInput(Op op) {
  return op == Op::Key || op == Op::Move || op == Op::Press || op == Op::Release || op == Op::Close;
}

struct ParseError {
  int Line = 0;
  std::string Message;
};

// The steps of the whole script, or the first malformed line.
std::variant<std::vector<Step>, ParseError> ParseScript(std::string_view text);

}  // namespace platform::script
