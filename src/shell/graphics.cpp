#include "shell/graphics.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "graph/graph.h"
#include "platform/machine.h"
#include "shell/console.h"

namespace shell {

void InitGraphics() {
  const char* bgiPath = std::getenv("BGIPATH");
  graph::InitGraph(graph::VGA, graph::VGAHi, bgiPath ? bgiPath : "");
  SetProgramPalette();
}

void SetProgramPalette() {
  // Our own colours: brown in place of light red, dark olive in place of
  // brown, bright red in place of dark red.
  graph::SetPalette(12, 20);
  graph::SetPalette(6, 48);
  graph::SetPalette(4, 36);
}

void DoneGraphics() {
  graph::CloseGraph();
  // The mode switch back to text clears the text screen, and the mouse
  // driver hides its pointer on a mode switch: the menu shows none.
  platform::Machine& m = platform::TheMachine();
  m.Text.Clear();
  m.Mouse.ShowCount = -1;
}

void SetFillColor(int color) {
  graph::FillPatternType pattern;
  graph::GetFillPattern(pattern);
  graph::SetFillPattern(pattern, color);
}

std::string Strng(double x, int w, int d) {
  // Width and digits are bytes.
  w = std::clamp(w, 0, 255);
  d = std::clamp(d, 0, 255);
  char text[600];  // room for the widest double at 255 digits
  std::snprintf(text, sizeof text, "%*.*f", w, d, x);
  return text;
}

std::string GetString(int x, int y, int len) {
  constexpr char Enter = 13, Backspace = 8;
  const size_t maxLength = static_cast<size_t>(std::clamp(len, 0, 255));
  // No key moves the cursor, so it always stands after the last character.
  std::string text;
  for (;;) {
    graph::OutTextXY(x + graph::TextWidth(text), y + 1, "_");
    const int width = graph::TextWidth(text + "_");
    const int height = graph::TextHeight("_^");
    const char key = console::ReadKey();
    if (key == Backspace) {
      if (!text.empty()) text.pop_back();
    } else if (key == 0) {
      console::ReadKey();  // the scan code of a key without a character
    } else if (key != Enter && text.size() < maxLength) {
      text += key;
    }
    graph::Bar(x, y, x + width, y + height + 2);
    graph::OutTextXY(x, y, text);
    if (key == Enter) return text;
  }
}

}  // namespace shell
