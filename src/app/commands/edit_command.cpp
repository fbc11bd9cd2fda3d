// tarchart edit MAP --commands FILE (-o OUT.map | --in-place) [--log FILE]:
// the editors' changes from a file of edit commands.

#include <iostream>
#include <string>

#include "app/commands/arguments.h"
#include "app/commands/command_text.h"
#include "app/commands/commands.h"
#include "app/commands/diff_format.h"
#include "model/map_image.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "rules/edit_commands.h"

namespace app::commands {

namespace {

constexpr std::string_view Help =
    "Usage: tarchart edit MAP --commands FILE (-o OUT.map | --in-place) [--log FILE]\n"
    "Makes the changes of the terrain and territory editors from a file of edit\n"
    "commands (FILE \"-\": the standard input), one a line, \"#\" starting a\n"
    "comment, and writes the changed world to OUT.map, or with --in-place over\n"
    "MAP. POS is a small hex GX/GY:N as the sightings file writes it.\n"
    "\n"
    "  terrain POS TERRAIN           paint a terrain (name or code, e.g. Tiefland\n"
    "                                or 34), as the editor does: the place, mine,\n"
    "                                walls, roads, rivers and owner of POS go\n"
    "  waste POS [-]                 set (with -: take away) the waste-land mark\n"
    "  owner POS L [R]               empire L (A..Z, - for none) owns POS, with R\n"
    "                                also all land within R (0..50) small hexes\n"
    "  owner GX/GY L                 ... every land small hex of the great hex\n"
    "  flood POS L                   L floods from POS as the territory editor fills\n"
    "  wall POS SIDE [-]             add (with -: take away) a wall on SIDE: 0..5 or\n"
    "  road POS SIDE [-]             SW W NW NE E SE; a road or river is kept on\n"
    "  river POS SIDE [-]            both small hexes of the side\n"
    "  mine POS KIND|-               a mine: 1..6 or Edelsteine Gold Silber Zinn\n"
    "                                Kupfer Eisen; - takes it away\n"
    "  place POS KIND NAME [NUMBER]  a new place: KIND 1..6 or Burg Stadt\n"
    "                                Festungstadt Hauptstadt Festungshauptstadt\n"
    "                                Ruine; NAME at most 40 characters, in \"...\"\n"
    "                                when it holds blanks; its owner is the owner\n"
    "                                of POS; NUMBER a free place number 1..1000,\n"
    "                                or drawn from 1..998 as the editor draws it\n"
    "  place POS -                   take the place away (its mine stays)\n"
    "  kind POS KIND                 change the kind of the place on POS\n"
    "  rename POS NAME               rename it\n"
    "  move POS TO                   move it to the land small hex TO\n"
    "  copy POS-POS to TO [owners]   copy the rectangle between two corners and\n"
    "                                paste it with its top left small hex on TO,\n"
    "                                as the region tool does: new numbers for\n"
    "                                its places, owners only with \"owners\"\n"
    "\n"
    "The lines are applied in order, each checked as the editors check it on\n"
    "the world the lines before made: no place, mine, wall, road or river on\n"
    "sea, no road or river towards sea, one place on a small hex. Every refused\n"
    "line is told as FILE:LINE: reason, and then nothing is written (exit 2).\n"
    "The same MAP and FILE always give the same bytes.\n"
    "\n"
    "  --commands FILE   the edit commands\n"
    "  -o, --output FILE the changed map, written atomically\n"
    "  --in-place        write the changed map over MAP, atomically\n"
    "  --log FILE        one line per applied command: LINE: COMMAND, then what\n"
    "                    it changed, POS PART: BEFORE -> AFTER\n";

constexpr OptionSpec Options[] = {
    {"--commands", true}, {"--output", true}, {"--in-place", false}, {"--log", true}};

// Exactly one positional argument, the map; the command file comes through --commands.
constexpr CommandLine Line{"edit", Help, Options, 1};

// Drawn place numbers repeat from run to run.
constexpr uint64_t EditSeed = 1;

std::string LogText(const rules::EditRun& run) {
  std::string log;
  for (const rules::AppliedEdit& e : run.Applied) {
    log += std::to_string(e.Line) + ": " + e.Command;
    // Marks a command that was accepted but altered nothing, so that it is not mistaken for one
    // whose changes were lost.
    if (e.Changes.empty()) log += ": no change";
    log += '\n';
    for (const rules::Difference& d : e.Changes) log += "  " + DifferenceLine(d) + '\n';
  }
  return log;
}

}  // namespace

// Checks the file names, reads the map and the commands, applies them in memory and only then
// writes. An error in any command line leaves the files untouched.
int Edit(std::span<const char* const> args) {
  const auto a = ParseArguments(Line, args);
  if (!a) return BadUsage;
  if (a->Help) return Success;
  if (!a->Has("--commands")) return UsageError(Line.Command, "--commands FILE is missing");
  // Equal means both were given or neither was; one message covers the two cases.
  if (a->Has("--output") == a->Has("--in-place"))
    return UsageError(Line.Command, "give either -o OUT.map or --in-place");
  const std::string map = a->Positional[0];
  // From here on out is the one name of the target, so the checks below hold for -o and --in-place
  // alike.
  const std::string out = a->Has("--in-place") ? map : a->Get("--output");
  const std::string commands = a->Get("--commands");
  // "-" stands for standard input and is no file to compare. Without this check, writing the map
  // would destroy the commands it was made from.
  if (commands != "-" && platform::SameFile(out, commands))
    return FileError(out, "is the command file, which the map would replace");
  // Empty when --log is not given, which is why each use below asks Has first.
  const std::string log = a->Get("--log");
  // The log is written last, so under the same name it would overwrite the map just written, or
  // the source map.
  if (a->Has("--log") && (platform::SameFile(log, map) || platform::SameFile(log, out)))
    return FileError(log, "is a map, which the log would replace");
  if (a->Has("--log") && commands != "-" && platform::SameFile(log, commands))
    return FileError(log, "is the command file, which the log would replace");

  // Not const: ApplyEditCommands changes this world in place, and the same object is encoded
  // below.
  auto w = ReadMap(map);
  if (!w) return BadUsage;
  // Read after the map, so an unreadable map ends the run before standard input is consumed.
  const auto text = ReadCommandText(commands);
  if (!text) return BadUsage;
  // Must come before the commands are applied: places without a NUMBER draw one at random, and the
  // fixed seed makes the same map and commands draw the same numbers.
  platform::SeedRandom(EditSeed);
  const rules::EditRun run = rules::ApplyEditCommands(*w, *text);
  // Every refused line is told, as in "tarchart: FILE:12: reason"; for standard input FILE is "-".
  for (const rules::EditError& e : run.Errors)
    std::cerr << "tarchart: " << commands << ':' << e.Line << ": " << e.Reason << '\n';
  // By now the world may hold the changes of the accepted lines. Returning here discards it, so a
  // run is applied whole or not at all.
  if (!run.Errors.empty()) return BadUsage;
  // The map goes first, so a log is written only for changes that reached the disk. If the log
  // then fails, the exit code is 2 although the new map is in place.
  if (!WriteOutput(out, model::EncodeMap(*w))) return BadUsage;
  if (a->Has("--log")) {
    const std::string lines = LogText(run);
    if (!WriteOutput(log, std::vector<uint8_t>(lines.begin(), lines.end()))) return BadUsage;
  }
  return Success;
}

}  // namespace app::commands
