#pragma once
// What the text questions read: keys put into the keyboard queue ahead of
// time; and a fixture for tests of the dialogues on the text screen.

#include <gtest/gtest.h>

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

// A row of the text screen.
inline std::string Row(int y) {
  return platform::TheMachine().Text.Row(y);
}

// Each test starts on a clean console and must use up the answers it typed.
class ConsoleTest : public testing::Test {
 protected:
  void SetUp() override { ResetConsole(); }
  void TearDown() override { EXPECT_TRUE(platform::TheMachine().Keys.Empty()) << "answers left"; }
};

}  // namespace testing_support
