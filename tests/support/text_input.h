#pragma once
// What the model's questions read: keys put into the keyboard queue ahead of
// time.

#include <string>
#include <vector>

#include "platform/machine.h"
#include "platform/text_screen.h"

namespace testing_support {

// Each answer typed and ended with Enter.
inline void TypeLines(const std::vector<std::string>& lines) {
  auto& keys = platform::TheMachine().Keys;
  for (const std::string& line : lines) {
    for (char c : line) keys.Push(static_cast<uint8_t>(c));
    keys.Push(13);
  }
}

// A clean text screen and keyboard for each test.
inline void ResetConsole() {
  auto& m = platform::TheMachine();
  m.Text = platform::TextScreen{};
  m.Keys.Clear();
}

}  // namespace testing_support
