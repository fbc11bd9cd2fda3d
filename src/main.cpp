/*
 * Passes the arguments after the program name to shell::RunProgram and returns its result.
 */
#include <span>

#include "shell/program.h"

int main(int argc, char** argv) {
  return shell::RunProgram(std::span<const char* const>(argv + 1, argc - 1));
}
