/*
 * Turns console calls into changes of the machine's shared text screen and reads from its key
 * queue. Write passes characters to PutChar, which wraps through WriteLn, the one place here that
 * scrolls. ReadLine echoes keys from ReadKey with PutChar and takes them back with EraseLast, so
 * its buffer and the screen stay in step.
 */
#include "shell/console.h"

#include <algorithm>

#include "platform/machine.h"

namespace console {

namespace {

constexpr char Enter = 13, Backspace = 8, Esc = 27;
constexpr std::size_t MaxLine = 126;

platform::TextScreen& Screen() {
  return platform::TheMachine().Text;
}

// One character cell at the cursor; the cursor moves on and wraps at
// column 80, scrolling when it leaves row 25.
void PutChar(char c) {
  auto& s = Screen();
  s.Cells[s.CursorY - 1][s.CursorX - 1] = static_cast<uint8_t>(c);
  ++s.Generation;
  // The wrap comes as soon as column 80 is filled, so the cursor does not rest at 81.
  if (++s.CursorX > platform::TextScreen::Columns) WriteLn();
}

// Steps the cursor back over the last echoed character and blanks it.
void EraseLast() {
  auto& s = Screen();
  // Mirrors the wrap in PutChar: at column 1 the last character stands in column 80 of the row
  // above.
  if (s.CursorX > 1) {
    --s.CursorX;
  } else if (s.CursorY > 1) {
    s.CursorX = platform::TextScreen::Columns;
    --s.CursorY;
  }
  s.Cells[s.CursorY - 1][s.CursorX - 1] = ' ';
  ++s.Generation;
}

}  // namespace

void ClrScr() {
  Screen().Clear();
}

void GotoXY(int x, int y) {
  auto& s = Screen();
  s.CursorX = std::clamp(x, 1, platform::TextScreen::Columns);
  s.CursorY = std::clamp(y, 1, platform::TextScreen::Rows);
  ++s.Generation;
}

int WhereX() {
  return Screen().CursorX;
}
int WhereY() {
  return Screen().CursorY;
}

void Write(std::string_view text) {
  for (char c : text) PutChar(c);
}

void WriteNumber(long value, int width) {
  std::string digits = std::to_string(value);
  // The sign counts towards the width: -5 in width 4 gets two spaces. A longer number is written
  // in full.
  if (width > 0 && digits.size() < static_cast<std::size_t>(width))
    digits.insert(0, width - digits.size(), ' ');
  Write(digits);
}

void WriteLn() {
  auto& s = Screen();
  s.CursorX = 1;
  if (s.CursorY < platform::TextScreen::Rows)
    ++s.CursorY;
  else
    s.ScrollUp();
  ++s.Generation;
}

std::string ReadLine() {
  std::string line;
  for (;;) {
    char c = ReadKey();
    if (c == Enter) break;
    if (c == 0) {
      ReadKey();  // the scan code of a key without a character
    } else if (c == Backspace) {
      if (!line.empty()) {
        line.pop_back();
        EraseLast();
      }
    } else if (c == Esc) {
      for (; !line.empty(); line.pop_back()) EraseLast();
    } else if (static_cast<uint8_t>(c) >= ' ' && line.size() < MaxLine) {
      // Compared as unsigned, codes 128 to 255 count as text. Once the line is full, a key is
      // neither stored nor echoed.
      line += c;
      PutChar(c);
    }
  }
  WriteLn();
  return line;
}

char ReadFirstChar() {
  std::string line = ReadLine();
  return line.empty() ? Enter : line[0];
}

char ReadKey() {
  auto& keys = platform::TheMachine().Keys;
  platform::Poll(platform::Query::Key);
  // A wait may end without a key in the queue, hence the loop.
  while (keys.Empty()) {
    platform::TheBackend().WaitForInput();
    platform::Poll(platform::Query::Key);
  }
  return static_cast<char>(keys.Pop());
}

bool KeyPressed() {
  platform::Poll(platform::Query::Key);
  return !platform::TheMachine().Keys.Empty();
}

char PeekKey() {
  return static_cast<char>(platform::TheMachine().Keys.Front());
}

}  // namespace console
