// tarchart turn MAP --previous DIR --out DIR [--empires A,C,F] [--zoom N]
// [--no-pictures] [--jobs N]: every empire's player map, picture,
// statistics and visibility file.

#include <filesystem>
#include <iostream>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

#include "app/commands/arguments.h"
#include "app/commands/commands.h"
#include "geometry/hex_layout.h"
#include "graph/graph.h"
#include "platform/files.h"
#include "platform/thread_pool.h"
#include "rules/empire_stats.h"
#include "rules/game_turn.h"
#include "rules/player_map_file.h"
#include "rules/turn_jobs.h"

namespace app::commands {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view Help =
    "Usage: tarchart turn MAP --previous DIR --out DIR [--empires A,C,F] [--zoom N]\n"
    "                    [--no-pictures] [--jobs N]\n"
    "The player maps of a whole turn.  For each empire listed, or else every\n"
    "letter that owns a small hex, reads last turn's exploration DIR/L.vis of\n"
    "--previous (none there: nothing explored yet), reveals everything within\n"
    "two small hexes of what the empire owns now, and writes into --out:\n"
    "  L.map  the player map, as menu item 5 saves it\n"
    "  L.png  its picture (zoom step N, 0..7, default 2; none with --no-pictures),\n"
    "         the unexplored hatched over black\n"
    "  L.txt  the empire's statistics\n"
    "  L.vis  this turn's visibility file, the --previous of the next turn\n"
    "MAP itself is never written.  --out is made when it does not exist.\n"
    "The empires are done on N threads at once (default: one per core), the\n"
    "files the same as with --jobs 1.\n";

constexpr OptionSpec Options[] = {{"--previous", true},     {"--out", true},
                                  {"--empires", true},      {"--zoom", true},
                                  {"--no-pictures", false}, {"--jobs", true}};

constexpr CommandLine Line{"turn", Help, Options, 1};

// The letters of "A,C,F" in the order given, each once; empty when one is
// not a letter.
std::string ParseEmpires(std::string_view list) {
  std::string out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = list.find(',', start);
    const auto letter = ParseEmpire(list.substr(start, comma - start));
    if (!letter) return {};
    if (out.find(*letter) == std::string::npos) out += *letter;
    if (comma == std::string_view::npos) return out;
    start = comma + 1;
  }
}

bool IsFolder(const std::string& name) {
  std::error_code ec;
  return fs::is_directory(name, ec);
}

}  // namespace

int Turn(std::span<const char* const> args) {
  const auto a = ParseArguments(Line, args);
  if (!a) return BadUsage;
  if (a->Help) return Success;
  if (!a->Has("--previous")) return UsageError(Line.Command, "--previous DIR is missing");
  if (!a->Has("--out")) return UsageError(Line.Command, "--out DIR is missing");
  std::string empires;
  if (a->Has("--empires")) {
    empires = ParseEmpires(a->Get("--empires"));
    if (empires.empty())
      return UsageError(Line.Command, "--empires must be letters A..Z separated by commas");
  }
  const auto zoom = ParseNumber(a->Get("--zoom", "2"), 0, 7);
  if (!zoom) return UsageError(Line.Command, "--zoom must be a zoom step 0..7");
  const auto jobs = ParseNumber(a->Get("--jobs", std::to_string(platform::CoreCount())), 1,
                                std::numeric_limits<int>::max());
  if (!jobs) return UsageError(Line.Command, "--jobs must be a number of threads, 1 or more");

  const std::string& mapName = a->Positional[0];
  const std::string previous = a->Get("--previous"), out = a->Get("--out");
  const auto full = ReadMap(mapName);
  if (!full) return BadUsage;
  if (!IsFolder(previous)) return FileError(previous, "is not a folder");
  if (!a->Has("--empires")) empires = rules::HexOwners(*full);

  if (empires.empty()) {
    std::cerr << "tarchart: " << mapName << ": no empire owns a small hex, nothing to do\n";
    return Success;
  }

  // Everything is read and checked before the first file is written.
  std::error_code ec;
  std::vector<rules::ASichtbarFeld> lastTurns;
  for (char kennung : empires) {
    const rules::TurnFiles files = rules::TurnFileNames(out, kennung);
    for (const std::string& file : files.All())
      if (platform::SameFile(file, mapName))
        return FileError(out, "holds the map itself, which " + file + " would replace");
    const std::string last = rules::TurnFileNames(previous, kennung).Visibility;
    rules::ASichtbarFeld bits(rules::VisibSize(full->MapXSize, full->MapYSize), 0);
    switch (rules::ReadVisibilityFile(last, full->MapXSize, full->MapYSize, bits)) {
      case rules::VisibilityRead::Loaded:
        break;
      case rules::VisibilityRead::Missing:
        // Only a file that is not there means nothing explored; one that
        // cannot be read must not cost the player his exploration.
        if (fs::exists(fs::symlink_status(last, ec))) return FileError(last, "cannot be read");
        break;
      case rules::VisibilityRead::Refused:
        return FileError(last, VisibilityRefusal(*full));
    }
    lastTurns.push_back(std::move(bits));
  }
  if (fs::exists(fs::symlink_status(out, ec)) && !IsFolder(out))
    return FileError(out, "is not a folder");
  if (!IsFolder(out) && !fs::create_directory(out, ec))
    return FileError(out, "cannot be made: " + ec.message());

  const int pictureSize = a->Has("--no-pictures") ? 0 : geometry::HexSize[*zoom];
  if (pictureSize > 0) graph::LoadFonts(graph::FontFolder());
  const std::size_t smallHexes = std::size_t{full->MapXSize} * full->MapYSize * model::SmallHexes;
  const std::vector<rules::EmpireJob> turns =
      rules::PlayEmpireTurns(*full, empires, std::move(lastTurns), out, pictureSize, *jobs);
  for (std::size_t i = 0; i < empires.size(); ++i) {
    const char kennung = empires[i];
    const rules::EmpireTurn& t = rules::TurnOf(turns[i]);
    if (!t.FailedFile.empty())
      return FileError(t.FailedFile,
                       "cannot be written: " + platform::WriteErrorText(turns[i].Error));
    std::cerr << "tarchart: turn: empire " << kennung << ": " << t.Explored << " of " << smallHexes
              << " small hexes explored\n";
  }
  return Success;
}

}  // namespace app::commands
