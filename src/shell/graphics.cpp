#include "shell/graphics.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>

#include "graph/graph.h"
#include "platform/machine.h"
#include "shell/console.h"

namespace shell {

void InitGraphics() {
  graph::InitGraph(graph::VGA, graph::VGAHi, graph::FontFolder());
  graph::SetProgramPalette();
}

void DoneGraphics() {
  graph::CloseGraph();
  // The mode switch back to text clears the text screen, and the mouse
  // driver hides its pointer on a mode switch: the menu shows none.
  platform::Machine& m = platform::TheMachine();
  m.Text.Clear();
  m.Mouse.ShowCount = -1;
}

namespace {

// The longest end of text that, followed by after, is at most room pixels
// wide in the current text style.
std::string Tail(const std::string& text, std::string_view after, long room) {
  std::string shown = text;
  while (!shown.empty() && graph::TextWidth(shown + std::string(after)) > room) shown.erase(0, 1);
  return shown;
}

}  // namespace

namespace {

// The text entry of GetString; with giveUp, Esc or giveUp() while no key
// waits ends it without an answer.
std::optional<std::string> Edit(int x, int y, int len, int right,
                                const std::function<bool()>* giveUp) {
  constexpr char Enter = 13, Backspace = 8, Esc = 27;
  const size_t maxLength = static_cast<size_t>(std::clamp(len, 0, 255));
  // No key moves the cursor, so it always stands after the last character.
  std::string text;
  for (;;) {
    // The end of a text too long for the room is what is shown.
    const long room = static_cast<long>(right) - x;
    const std::string shown = Tail(text, "_", room);
    graph::OutTextXY(x + graph::TextWidth(shown), y + 1, "_");
    const int width = graph::TextWidth(shown + "_");
    const int height = graph::TextHeight("_^");
    if (giveUp) {
      while (!console::KeyPressed())
        if ((*giveUp)()) return std::nullopt;
    }
    const char key = console::ReadKey();
    if (key == Esc && giveUp) return std::nullopt;
    if (key == Backspace) {
      if (!text.empty()) text.pop_back();
    } else if (key == 0) {
      console::ReadKey();  // the scan code of a key without a character
    } else if (static_cast<uint8_t>(key) >= ' ' && text.size() < maxLength) {
      text += key;  // control characters other than Enter and Backspace are not text
    }
    graph::Bar(x, y, x + width, y + height + 2);
    // Room is kept for the cursor, so that it lands after the text shown.
    graph::OutTextXY(x, y, Tail(text, "_", room));
    if (key == Enter) return text;
  }
}

}  // namespace

std::string GetString(int x, int y, int len, int right) {
  return *Edit(x, y, len, right, nullptr);
}

std::optional<std::string> GetStringUnless(int x, int y, int len, int right,
                                           const std::function<bool()>& giveUp) {
  return Edit(x, y, len, right, &giveUp);
}

}  // namespace shell
