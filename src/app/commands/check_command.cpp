// tarchart check MAP: the faults of a map that loads.

#include <iostream>

#include "app/commands/arguments.h"
#include "app/commands/commands.h"
#include "geometry/map_check.h"

namespace app::commands {

namespace {

constexpr std::string_view Help =
    "Usage: tarchart check MAP\n"
    "Loads MAP as the editor does and lists, one line each, what no editor\n"
    "would have written: GX/GY:SMALLHEX WHAT: WHY.\n"
    "Exit code 0 when there is nothing to say, 1 with findings, 2 when MAP\n"
    "cannot be read or is refused.\n";

constexpr CommandLine Line{"check", Help, {}, 1};

}  // namespace

int Check(std::span<const char* const> args) {
  const auto a = ParseArguments(Line, args);
  if (!a) return BadUsage;
  if (a->Help) return Success;
  const auto w = ReadMap(a->Positional[0]);
  if (!w) return BadUsage;
  const auto findings = geometry::CheckWorld(*w);
  for (const geometry::MapFinding& f : findings)
    std::cout << f.GX << '/' << f.GY << ':' << f.GH << ' ' << f.What << ": " << f.Why << '\n';
  return findings.empty() ? Success : Findings;
}

}  // namespace app::commands
