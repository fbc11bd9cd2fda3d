#pragma once
// Answers to the questions asked on the text console.

#include <string_view>

#include "shell/console.h"

namespace shell {

// A (j/n) question is confirmed by an answer beginning with j or J.
inline bool Confirms(std::string_view answer) {
  return !answer.empty() && console::UpCase(answer[0]) == 'J';
}

}  // namespace shell
