// tarchart demo OUT.map [--seed N] [--size WxH]: a generated world to try
// the program on.

#include <cerrno>
#include <charconv>
#include <iostream>
#include <string>

#include "app/commands/arguments.h"
#include "app/commands/commands.h"
#include "model/map_image.h"
#include "platform/files.h"
#include "rules/demo_world.h"

namespace app::commands {

namespace {

constexpr std::string_view Help =
    "Usage: tarchart demo OUT.map [--seed N] [--size WxH] [--empires N] [--force]\n"
    "Writes a generated world to OUT.map: continents of several terrains,\n"
    "waste land, named towns and castles, mines, roads and rivers between\n"
    "places, and N empires A, B, C, ... around their capitals.  The same seed\n"
    "gives the same file.\n"
    "\n"
    "  --seed N    any whole number 0..18446744073709551615 (default 1)\n"
    "  --size WxH  great hexes: an even width 2..42 by a height 1..27\n"
    "              (default 20x12)\n"
    "  --empires N the number of empires, 1..26 (default 3)\n"
    "  --force     replace OUT.map when it exists\n";

// --force is a bare flag, so "--force=yes" is refused and only its presence counts.
constexpr OptionSpec Options[] = {
    {"--seed", true}, {"--size", true}, {"--empires", true}, {"--force", false}};

constexpr CommandLine Line{"demo", Help, Options, 1};

// Kept apart from ParseNumber because a seed may use all 64 bits, far beyond an int. Signs,
// trailing characters and numbers that overflow give nothing.
std::optional<uint64_t> ParseSeed(std::string_view text) {
  uint64_t n = 0;
  const char* end = text.data() + text.size();
  if (text.empty() || text[0] == '+' || text[0] == '-') return std::nullopt;
  auto [ptr, ec] = std::from_chars(text.data(), end, n);
  if (ec != std::errc{} || ptr != end) return std::nullopt;
  return n;
}

}  // namespace

// Checks every value before it looks at the output file, and generates the world only when that
// file may be written, so a refused call costs no generation and leaves an existing map alone.
int Demo(std::span<const char* const> args) {
  const auto a = ParseArguments(Line, args);
  if (!a) return BadUsage;
  if (a->Help) return Success;
  const auto seed = ParseSeed(a->Get("--seed", "1"));
  if (!seed)
    return UsageError(Line.Command, "--seed must be a whole number 0..18446744073709551615");
  const std::string size = a->Get("--size", "20x12");
  const std::size_t x = size.find('x');
  // For "20x12" x is 2, so the width is read from "20" and the height from "12". A second "x"
  // stays in the height's text and makes it fail.
  const auto width = ParseNumber(std::string_view(size).substr(0, x), 2, model::MaxMapXSize);
  // Without an "x" the position is npos, and npos + 1 wraps to 0: the whole text would be read
  // again as the height, and "20" would pass as 20x20.
  const auto height = x == std::string::npos ? std::nullopt
                                             : ParseNumber(std::string_view(size).substr(x + 1), 1,
                                                           model::MaxMapYSize);
  // The width is dereferenced only after both values are known to be there; 21x12 passes the
  // ranges but is refused as odd.
  if (!width || !height || *width % 2 != 0)
    return UsageError(Line.Command, "--size must be an even width 2..42, \"x\" and a height 1..27");
  const auto empires = ParseNumber(a->Get("--empires", "3"), 1, rules::MaxDemoEmpires);
  if (!empires) return UsageError(Line.Command, "--empires must be a number 1..26");
  const std::string& out = a->Positional[0];
  // What no write replaces is refused as such, before --force is asked.
  const platform::WriteTarget target = platform::TargetOf(out);
  // errno is read directly after TargetOf, before another call can change it.
  if (target == platform::WriteTarget::Refused)
    return FileError(out, "cannot be written: " + platform::WriteErrorText(errno));
  if (target == platform::WriteTarget::Plain && !a->Has("--force"))
    return FileError(out, "exists already (--force replaces it)");
  // The narrowing casts lose nothing, since the checks above keep the width within 42 and the
  // height within 27.
  const model::World w = rules::DemoWorld(*seed, static_cast<uint8_t>(*width),
                                          static_cast<uint8_t>(*height), *empires);
  // WriteOutput has already printed the reason when it gives false, so only the exit code is left
  // to choose.
  return WriteOutput(out, model::EncodeMap(w)) ? Success : BadUsage;
}

}  // namespace app::commands
