/*
 * Drops argv[0], so RunProgram gets an empty span without arguments.
 */
#include <span>

#include "app/program.h"

int main(int argc, char** argv) {
  return app::RunProgram(std::span<const char* const>(argv + 1, argc - 1));
}
