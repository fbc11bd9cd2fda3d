// tarchart diff OLD.map NEW.map [--format text|json | --commands] [-o FILE.png]:
// what differs between two maps.

#include <iostream>
#include <set>
#include <string>
#include <tuple>

#include "app/commands/arguments.h"
#include "app/commands/commands.h"
#include "app/commands/diff_format.h"
#include "geometry/hex_layout.h"
#include "graph/graph.h"
#include "render/world_picture.h"
#include "rules/diff_commands.h"
#include "rules/map_diff.h"

namespace app::commands {

namespace {

constexpr std::string_view Help =
    "Usage: tarchart diff OLD.map NEW.map [--format text|json | --commands]\n"
    "                     [-o FILE.png [--zoom 1..8] [--owners]]\n"
    "Lists every difference between two maps of one size, in order of position\n"
    "(great hexes row by row, then the small hex), one line each:\n"
    "  GX/GY:N PART: OLD -> NEW\n"
    "PART is terrain, waste mark, owner, wall/road/river S (D) for side S in\n"
    "direction D, mine, place (the number the small hex names), or place N\n"
    "kind/name/owner/position for place record N, told where the place stands.\n"
    "\n"
    "  --format json   the same as one JSON object: {\"old\", \"new\", \"equal\",\n"
    "                  \"differences\": [{\"position\", \"part\", \"side\", \"place\",\n"
    "                  \"old\", \"new\"}]}\n"
    "  --commands      instead, the edit commands that turn OLD into NEW (see\n"
    "                  tarchart edit --help); refused (exit 2) when NEW holds\n"
    "                  what no edit command makes, with the first such difference\n"
    "  -o FILE.png     also draw NEW with every changed small hex outlined in\n"
    "                  black in white, at --zoom N (default 3), with --owners the\n"
    "                  owner letters\n"
    "\n"
    "Exit code 0 when the maps are equal, 1 when they differ, 2 on an error.\n";

constexpr OptionSpec Options[] = {{"--format", true},
                                  {"--commands", false},
                                  {"--output", true},
                                  {"--zoom", true},
                                  {"--owners", false}};

// OrMore stays false, so exactly two maps are asked for; Diff relies on that when it indexes
// Positional.
constexpr CommandLine Line{"diff", Help, Options, 2};

// The small hexes the differences stand at, each once.
std::vector<model::HexRef> Changed(const std::vector<rules::Difference>& d) {
  // The set only answers whether a position was met before; the vector keeps the order of first
  // appearance. A wall and a road that both changed on 3/4:2 give one entry.
  std::set<std::tuple<int, int, int>> seen;
  std::vector<model::HexRef> hexes;
  // An entry whose GH is 0 is left out. For the rest, insert reports true only the first time a
  // position is added.
  for (const rules::Difference& e : d)
    if (e.At.GH != 0 && seen.insert({e.At.GX, e.At.GY, e.At.GH}).second) hexes.push_back(e.At);
  return hexes;
}

}  // namespace

// Compares the two maps, prints the result in one of three forms and optionally draws it. Option
// mistakes are told before either map is loaded.
int Diff(std::span<const char* const> args) {
  const auto a = ParseArguments(Line, args);
  if (!a) return BadUsage;
  if (a->Help) return Success;
  const std::string format = a->Get("--format", "text");
  if (format != "text" && format != "json")
    return UsageError(Line.Command, "--format must be text or json");
  // Asks whether --format was given, not what it holds, so "--format text" is refused with
  // --commands although text is the default.
  if (a->Has("--format") && a->Has("--commands"))
    return UsageError(Line.Command, "--commands writes commands: no --format with it");
  if (a->Has("--output") && !IsPngName(a->Get("--output")))
    return UsageError(Line.Command, "-o must name a .png file");
  if ((a->Has("--zoom") || a->Has("--owners")) && !a->Has("--output"))
    return UsageError(Line.Command, "--zoom and --owners go with -o FILE.png");
  // Called even without -o: it then gives the default step, so zoom always holds a value further
  // down.
  const auto zoom = ParseZoom(*a, Line.Command);
  if (!zoom) return BadUsage;
  const std::string oldName = a->Positional[0], newName = a->Positional[1];
  const auto before = ReadMap(oldName);
  if (!before) return BadUsage;
  const auto after = ReadMap(newName);
  if (!after) return BadUsage;
  // Position by position comparison needs maps of one size. For 40 x 30 against 50 x 30 the
  // message names NEW with its 50 x 30 first, then OLD.
  if (before->MapXSize != after->MapXSize || before->MapYSize != after->MapYSize)
    return FileError(newName, "is " + std::to_string(after->MapXSize) + " x " +
                                  std::to_string(after->MapYSize) + " great hexes, " + oldName +
                                  " " + std::to_string(before->MapXSize) + " x " +
                                  std::to_string(before->MapYSize));

  // Needed with --commands too, since the picture's outlines and the exit code both come from this
  // list.
  const std::vector<rules::Difference> d = rules::DiffWorlds(*before, *after);
  if (a->Has("--commands")) {
    const rules::DiffCommands c = rules::CommandsBetween(*before, *after);
    // Tested before the first line is printed, so a refused run puts no partial command list on
    // stdout. Only the first remaining difference is told.
    if (!c.Left.empty())
      return FileError(newName, "holds what no edit command makes: " + DifferenceLine(c.Left[0]));
    for (const std::string& l : c.Lines) std::cout << l << '\n';
  } else if (format == "json") {
    std::cout << DifferencesJson(oldName, newName, d);
  } else {
    for (const rules::Difference& e : d) std::cout << DifferenceLine(e) << '\n';
  }
  if (a->Has("--output")) {
    // The fonts are loaded only when a picture is asked for, and before it is drawn.
    graph::LoadFonts(graph::FontFolder());
    // Draws NEW, not OLD, with the changed small hexes outlined. The differences are already on
    // stdout by now, so a failed write still leaves them printed but ends with 2.
    if (!WriteOutput(a->Get("--output"), render::WorldPng(*after, geometry::HexSize[*zoom],
                                                          a->Has("--owners"), Changed(d))))
      return BadUsage;
  }
  // Errors have all returned 2 before this line, which leaves 1 to mean only that the maps differ,
  // whether or not a picture was written.
  return d.empty() ? Success : Findings;
}

}  // namespace app::commands
