// tarchart chronicle DIR... -o FILE.html [--csv FILE] [--json FILE]: the
// game's chronicle from its turn folders.

#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include "app/commands/arguments.h"
#include "app/commands/commands.h"
#include "platform/files.h"
#include "platform/thread_pool.h"
#include "report/mail.h"
#include "turn/chronicle.h"

namespace app::commands {

namespace {

// Printed by ParseArguments when --help is given. Default values are stated here and set again in
// Chronicle, so a change to one needs the other.
constexpr std::string_view Help =
    "Usage: tarchart chronicle DIR... -o FILE.html [--csv FILE] [--json FILE]\n"
    "                          [--game NAME] [--jobs N]\n"
    "The game's chronicle from the folders of its turns (as turn --out wrote\n"
    "them), given in any order and taken in the order of their turn numbers:\n"
    "one self-contained page with every empire's small hexes, explored small\n"
    "hexes and places over the turns as charts, its share of the land, every\n"
    "turn's political map under a slider (keys left and right), and per turn\n"
    "what mattered: empires that appeared or vanished, places that changed\n"
    "hands, the biggest gains and losses. A turn between the first and the\n"
    "last without a folder is told and skipped; a folder without political.json\n"
    "(an older turn) gives its figures and no map; a folder that is not a turn\n"
    "is refused.\n"
    "\n"
    "  -o, --output FILE  the page to write\n"
    "  --csv FILE         the figures as CSV, a row per turn and empire\n"
    "  --json FILE        the figures and events as JSON\n"
    "  --game NAME        the game's name in the heading (default TARVOLAN)\n"
    "  --jobs N           threads for the maps (default one per core)\n";

constexpr OptionSpec Options[] = {
    {"--output", true}, {"--csv", true}, {"--json", true}, {"--game", true}, {"--jobs", true}};

// With OrMore true the 1 is a minimum, not an exact count: one turn folder is enough and more may
// follow.
constexpr CommandLine Line{"chronicle", Help, Options, 1, true};

// WriteOutput takes bytes while the chronicle's parts are strings. The copy has exactly the text's
// length, with no terminating zero added.
std::vector<uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

}  // namespace

// Runs in three stages: check all arguments, build the chronicle in memory, then write. No output
// is written here until MakeChronicle has accepted the folders.
int Chronicle(std::span<const char* const> args) {
  const auto a = ParseArguments(Line, args);
  if (!a) return BadUsage;
  // Must come before the check for --output: parsing stops at --help, so the other options and the
  // folders may not have been collected.
  if (a->Help) return Success;
  if (!a->Has("--output")) return UsageError(Line.Command, "-o FILE.html is missing");
  turn::ChronicleRequest r;
  r.Folders = a->Positional;
  r.Game = a->Get("--game", "TARVOLAN");
  if (!report::PrintableText(r.Game, 40))
    return UsageError(Line.Command, "--game must be printable text of at most 40 characters");
  // The default takes the same path as a given value: on 8 cores Get gives "8", which is parsed
  // back to 8. The lower bound refuses 0, and the upper one keeps the number within an int.
  const auto jobs = ParseNumber(a->Get("--jobs", std::to_string(platform::CoreCount())), 1,
                                std::numeric_limits<int>::max());
  if (!jobs) return UsageError(Line.Command, "--jobs must be a number of threads, 1 or more");
  r.Jobs = *jobs;
  // The outputs, each different from the others and from every folder.
  std::vector<std::pair<std::string, std::string>> outputs{{"--output", a->Get("--output")}};
  // Only options that were given join the list; for an absent one Get would add an empty name to
  // the comparisons below.
  for (const char* o : {"--csv", "--json"})
    if (a->Has(o)) outputs.emplace_back(o, a->Get(o));
  // With j below i each pair is compared once: for page, CSV and JSON, i = 2 is held against 0 and
  // 1. This runs before any output is written, as a later file would otherwise replace an earlier
  // one.
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j)
      if (platform::SameFile(outputs[i].second, outputs[j].second))
        return UsageError(Line.Command,
                          outputs[j].first + " and " + outputs[i].first + " name the same file");
    for (const std::string& folder : r.Folders)
      if (platform::SameFile(outputs[i].second, folder))
        return FileError(outputs[i].second, "is a turn folder of the chronicle");
  }

  turn::Refusals refused;
  const std::optional<turn::ChronicleFiles> f = turn::MakeChronicle(r, refused);
  if (!f) {
    // Every refusal is told, not just the first. The code FileError gives is dropped here because
    // the one return below serves for all of them.
    for (const turn::Refusal& refusal : refused) FileError(refusal.File, refusal.Reason);
    return BadUsage;
  }
  // Notes on a chronicle that was made; they go to stderr and leave the exit code as it is.
  std::cerr << f->Told;
  // The first failure stops the chain but takes nothing back: if the CSV fails, the page stays on
  // disk, the JSON is not tried and the exit code is 2.
  bool written = WriteOutput(a->Get("--output"), Bytes(f->Page));
  if (written && a->Has("--csv")) written = WriteOutput(a->Get("--csv"), Bytes(f->Csv));
  if (written && a->Has("--json")) written = WriteOutput(a->Get("--json"), Bytes(f->Json));
  return written ? Success : BadUsage;
}

}  // namespace app::commands
