#pragma once
// The text-console operations the text-mode commands rely on, over the
// platform's 80 x 25 text screen and keyboard queue.  Texts are code page 437.

#include <string>
#include <string_view>

namespace console {

void ClrScr();
void GotoXY(int x, int y);
int WhereX();
int WhereY();
// Writes at the cursor; the text runs on into the next row at column 80.
void Write(std::string_view text);
// An integer right-aligned in a field of the given width (0: just the digits).
void WriteNumber(long value, int width = 0);
// Cursor to column 1 of the next row; on row 25 the screen scrolls instead.
void WriteLn();
// Reads a line with echo up to Enter: Backspace removes the last character,
// Esc removes all, at most 126 characters; the cursor ends at column 1 of
// the next row.
std::string ReadLine();
// As ReadLine, keeping only the first character; an empty line gives 13.
char ReadFirstChar();
// Waits for a key; a key without a character gives 0, then its scan code.
char ReadKey();
bool KeyPressed();
// The key ReadKey would give next, left waiting; only after KeyPressed said
// that one is.
char PeekKey();

// Upper case for a..z only.
constexpr char UpCase(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

}  // namespace console
