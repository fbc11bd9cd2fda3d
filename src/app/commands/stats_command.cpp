// tarchart stats MAP [--empire L] [--format text|csv|json]: the statistics
// of menu item 6 for one empire or for every empire that owns something.

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/commands/arguments.h"
#include "app/commands/commands.h"
#include "app/commands/stats_format.h"
#include "rules/empire_stats.h"

namespace app::commands {

namespace {

constexpr std::string_view Help =
    "Usage: tarchart stats MAP [--empire L] [--format text|csv|json]\n"
    "What an empire holds: its small hexes per land terrain, its places and\n"
    "the mines on its land (gem mines are not listed), for empire L or for\n"
    "every letter that owns a small hex or a place.\n"
    "\n"
    "  --empire L     one empire, A..Z\n"
    "  --format F     text: the lines of the statistics screen (default);\n"
    "                 csv: a header row and one row per empire;\n"
    "                 json: an array of one object per empire\n";

constexpr OptionSpec Options[] = {{"--empire", true}, {"--format", true}};

constexpr CommandLine Line{"stats", Help, Options, 1};

}  // namespace

int Stats(std::span<const char* const> args) {
  const auto a = ParseArguments(Line, args);
  if (!a) return BadUsage;
  if (a->Help) return Success;
  // A missing --format becomes "text" here, so the test below and the choice at the end need no
  // case for an absent option.
  const std::string format = a->Get("--format", "text");
  if (format != "text" && format != "csv" && format != "json")
    return UsageError(Line.Command, "--format must be text, csv or json, not \"" + format + "\"");
  std::optional<char> empire;
  if (a->Has("--empire")) {
    empire = ParseEmpire(a->Get("--empire"));
    if (!empire) return UsageError(Line.Command, "--empire must be a letter A..Z");
  }
  const auto w = ReadMap(a->Positional[0]);
  if (!w) return BadUsage;

  std::vector<rules::EmpireStats> all;
  // One letter per pass: --empire C makes the string "C" and so one pass, even when C is not among
  // the owners; without the option the letters come from the map.
  for (char c : empire ? std::string(1, *empire) : rules::Owners(*w))
    all.push_back(rules::ComputeEmpireStats(*w, c));
  // The three formats differ when no empire owns anything: text then prints nothing, csv still
  // prints its header row, and json prints an empty array. A script can therefore rely on valid
  // csv or json for a map without owners.
  if (format == "text")
    for (const rules::EmpireStats& s : all) std::cout << rules::StatsReportText(*w, s);
  else if (format == "csv")
    std::cout << StatsCsv(*w, all);
  else
    std::cout << StatsJson(*w, all);
  return Success;
}

}  // namespace app::commands
