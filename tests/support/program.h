#pragma once
// The program the tests run: the build's own, unless a child that became
// another user runs a copy of it (support/unprivileged.h).

#include <string>

namespace testing_support {

inline std::string& ProgramPath() {
  static std::string path = TARCHART_BINARY;
  return path;
}

}  // namespace testing_support
