#pragma once
// The run-time error report of a fatal failure: "Runtime error N at WHERE."
// on the text screen and on stderr, then the program ends with exit code N.

#include <string_view>

namespace shell {

[[noreturn]] void RunError(int number, std::string_view where);

}  // namespace shell
