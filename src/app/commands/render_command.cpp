// tarchart render MAP -o FILE.png|FILE.svg [--zoom 1..8] [--owners | --political]
//                [--empire L --visibility FILE [--whole]]: the whole world as
// one picture, its political map, or the picture a player receives, in
// pixels or as vectors.

#include <cctype>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "app/commands/arguments.h"
#include "app/commands/commands.h"
#include "geometry/hex_layout.h"
#include "graph/graph.h"
#include "platform/files.h"
#include "platform/thread_pool.h"
#include "render/political_picture.h"
#include "render/political_vectors.h"
#include "render/report_picture.h"
#include "render/svg_picture.h"
#include "render/world_picture.h"
#include "report/political_json.h"
#include "rules/player_map_file.h"
#include "rules/visibility.h"
#include "turn/player_picture.h"
#include "turn/turn_inputs.h"

namespace app::commands {

namespace {

constexpr std::string_view Help =
    "Usage: tarchart render MAP -o FILE.png|FILE.svg [--zoom 1..8] [--owners | --political]\n"
    "                      [--empire L --visibility FILE [--whole]\n"
    "                      [--other-empire]]\n"
    "The whole world as one indexed PNG in the program's colours: every great\n"
    "hex once, its small hexes as the map window draws them at zoom step N\n"
    "(default 3), the great-hex outlines over them.  A name ending in .svg\n"
    "gets the same picture as an SVG drawing, sharp at any scale.\n"
    "\n"
    "  -o, --output FILE  the picture to write, a name ending in .png or .svg\n"
    "  --zoom N           zoom step 1..8 as the zoom bar numbers them (small\n"
    "                     hexes 7 to 66 pixels high)\n"
    "  --owners           each small hex with its owner's letter\n"
    "  --political        the political map: each small hex in its owner's\n"
    "                     colour with his letter, unowned land and sea muted,\n"
    "                     places and great-hex outlines, a legend of the\n"
    "                     empires; an 8-bit PNG in a palette of its own (as\n"
    "                     SVG without the legend)\n"
    "  --empire L         with --visibility: the player map of empire L for\n"
    "  --visibility FILE  that visibility file, as its player may see it:\n"
    "                     unexplored small hexes hatched over black, the\n"
    "                     explored area and one great hex around it, rolled so\n"
    "                     that the world's wrap does not cut it, with GX/GY on\n"
    "                     each great hex, a caption and a legend\n"
    "  --whole            with --empire: the whole world from great hex 1/1\n"
    "  --other-empire     take a FILE whose name, after its links, is another\n"
    "                     empire's (C.vis for --empire A); refused otherwise\n";

constexpr OptionSpec Options[] = {
    {"--output", true}, {"--zoom", true},       {"--owners", false}, {"--political", false},
    {"--empire", true}, {"--visibility", true}, {"--whole", false},  {"--other-empire", false}};

// Exactly one positional argument, the map. The visibility file is an option because only player
// maps need it.
constexpr CommandLine Line{"render", Help, Options, 1};

}  // namespace

// Checks how the options combine, loads the map, then takes one of three ways: a player's map, the
// political map or the plain world. Each one ends in a single WriteOutput, whose result decides
// between exit codes 0 and 2.
int Render(std::span<const char* const> args) {
  const auto a = ParseArguments(Line, args);
  if (!a) return BadUsage;
  if (a->Help) return Success;
  if (!a->Has("--output")) return UsageError(Line.Command, "-o FILE.png is missing");
  // The ending of the output name alone picks the format; this flag then chooses between the SVG
  // and PNG renderer in each of the three ways.
  const bool svg = EndsIn(a->Get("--output"), ".svg");
  if (!svg && !EndsIn(a->Get("--output"), ".png"))
    return UsageError(Line.Command, "-o must name a .png or .svg file");
  const auto zoom = ParseZoom(*a, Line.Command);
  if (!zoom) return BadUsage;
  // Unequal means that just one of the two was given. Past this check, testing --empire is enough
  // to know that --visibility is there too.
  if (a->Has("--empire") != a->Has("--visibility"))
    return UsageError(Line.Command, "--empire and --visibility go together");
  if (a->Has("--whole") && !a->Has("--empire"))
    return UsageError(Line.Command, "--whole goes with --empire");
  // Naming --empire also rules out --visibility, --whole and --other-empire, since the other
  // checks refuse those without it. A plain --owners with --empire remains allowed.
  if (a->Has("--political") && (a->Has("--owners") || a->Has("--empire")))
    return UsageError(Line.Command, "--political goes with neither --owners nor --empire");
  if (a->Has("--other-empire") && !a->Has("--empire"))
    return UsageError(Line.Command, "--other-empire goes with --empire");
  // Stays empty unless --empire is given, and later decides whether a player's map is drawn.
  std::optional<char> empire;
  if (a->Has("--empire")) {
    // Lower case is taken too: "c" gives C. The letter is checked before the map is loaded.
    empire = ParseEmpire(a->Get("--empire"));
    if (!empire) return UsageError(Line.Command, "--empire must be a letter A..Z");
  }

  auto w = ReadMap(a->Positional[0]);
  if (!w) return BadUsage;
  const std::string out = a->Get("--output");
  // Compared before anything is drawn, because writing the picture would replace its own source.
  if (platform::SameFile(out, a->Positional[0]))
    return FileError(out, "is the map itself, which the picture would replace");
  if (empire) {
    const std::string file = a->Get("--visibility");
    if (platform::SameFile(out, file))
      return FileError(out, "is the visibility file, which the picture would replace");
    // The reason is worked out either way, but --other-empire lets the run go on despite it. This
    // variable ends with the if statement; the one declared below is separate.
    if (const std::string why = turn::OtherEmpireReason(file, *empire);
        !why.empty() && !a->Has("--other-empire"))
      return FileError(file, why);
    rules::ASichtbarFeld bits;
    std::string why;
    // The map's size is passed along for reading the file. Only Loaded leaves the switch, so bits
    // is used below only after a successful read.
    switch (rules::ReadVisibilityFile(file, w->MapXSize, w->MapYSize, bits, &why)) {
      case rules::VisibilityRead::Loaded:
        break;
      // These two share the reason the reader put into why, while a refused file gets a text made
      // from the world instead.
      case rules::VisibilityRead::Missing:
      case rules::VisibilityRead::Unreadable:
        return FileError(file, why);
      case rules::VisibilityRead::Refused:
        return FileError(file, rules::VisibilityRefusal(*w));
    }
    // bits is moved from here and must not be used afterwards; the visibility is then taken from
    // s.VisibMap.
    const rules::PlayerMapState s = rules::StartPlayerMap(*w, std::move(bits), *empire);
    // Everything below draws from shown and not from *w, so the picture, its frame and its caption
    // follow the player's state and not the full map.
    const model::World shown = rules::PlayerPictureWorld(s);
    const geometry::PictureFrame frame = turn::PlayerFrame(shown, s.VisibMap, a->Has("--whole"));
    graph::LoadFonts(graph::FontFolder());
    const int size = geometry::HexSize[*zoom];
    const render::HexLook look{.Reichskennungen = a->Has("--owners")};
    const std::string caption = turn::PictureCaption(*empire, 0, shown);
    // The conditional runs only the chosen renderer. SVG comes as text and passes through Bytes,
    // so that both branches have the type WriteOutput takes. The return ends the player's way, and
    // the code below sees only runs without --empire.
    return WriteOutput(out, svg ? Bytes(render::ReportSvg(shown, frame, size, look, caption))
                                : render::ReportPng(shown, frame, size, look, caption))
               ? Success
               : BadUsage;
  }
  // The player's way loads the fonts for itself, so each run that draws does it once and before
  // the first renderer call.
  graph::LoadFonts(graph::FontFolder());
  const int size = geometry::HexSize[*zoom];
  // The legend is computed only for the PNG, as PoliticalSvg is given none.
  if (a->Has("--political"))
    return WriteOutput(out, svg ? Bytes(render::PoliticalSvg(*w, size))
                                : render::PoliticalPng(
                                      *w, size, report::PoliticalLegend(*w, platform::CoreCount()),
                                      {}, platform::CoreCount()))
               ? Success
               : BadUsage;
  // The plain world, with or without owner letters. The empty braces stand where the diff command
  // passes its changed small hexes, so none is outlined here.
  return WriteOutput(
             out, svg ? Bytes(render::WorldSvg(*w, size, a->Has("--owners")))
                      : render::WorldPng(*w, size, a->Has("--owners"), {}, platform::CoreCount()))
             ? Success
             : BadUsage;
}

}  // namespace app::commands
