#pragma once
// The program as started from the command line: the window and the main
// menu, or the script runner with --script FILE.

#include <span>

namespace app {

// The arguments after the program's name; returns the exit code.
int RunProgram(std::span<const char* const> args);

}  // namespace app
