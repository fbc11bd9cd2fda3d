// tarchart turn MAP [--previous DIR] --out DIR [...]: every empire's player
// map, picture, statistics, visibility file, ledger, change list and
// report, the game master's summary and page, and the outbox, written into
// --out together.

#include <csignal>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "app/commands/arguments.h"
#include "app/commands/commands.h"
#include "geometry/hex_layout.h"
#include "platform/thread_pool.h"
#include "report/mail.h"
#include "rules/alliance.h"
#include "rules/turn_number.h"
#include "turn/turn.h"

namespace app::commands {

namespace {

// The default game name, its limit of 40 characters and the turn range told here are also set by
// the checks in Turn, so text and code must change together.
constexpr std::string_view Help =
    "Usage: tarchart turn MAP [--previous DIR] --out DIR [--empires A,C,F]\n"
    "                    [--turn N] [--sightings FILE] [--remember | --forget]\n"
    "                    [--share A:B]... [--zoom N] [--no-pictures] [--jobs N]\n"
    "                    [--game NAME] [--players FILE --from ADDRESS]\n"
    "                    [--other-empire]\n"
    "The player maps of a whole turn.  For each empire listed, or else every\n"
    "letter that owns a small hex, reads what DIR of --previous holds of last\n"
    "turn (L.vis, L.seen, L.map; nothing there, or no --previous: nothing\n"
    "explored yet), puts in sight everything within two small hexes of what the\n"
    "empire owns now and what the sightings name, and writes into --out:\n"
    "  L.map          the player map, as menu item 5 saves it\n"
    "  L.png          its picture (zoom step N, 1..8 as on the zoom bar, default\n"
    "                 3; none with --no-pictures), the unexplored hatched over\n"
    "                 black\n"
    "  L.txt          the empire's statistics\n"
    "  L.vis          this turn's exploration, the --previous of the next turn\n"
    "  L.seen         the ledger: the turn each small hex was last in sight\n"
    "  L.changes.txt  what changed since the last player map (German)\n"
    "  L.json         the same as JSON, and the report's data\n"
    "  L.html         the player's report in one page that needs nothing else:\n"
    "                 heading (game NAME, default TARVOLAN), picture, holdings,\n"
    "                 the places and mines his map shows, changes, legend\n"
    "  index.html     the game master's page: every empire's figures and the\n"
    "                 whole world with its owners; never send it to a player\n"
    "  turn.json, turn.txt  the game master's summary\n"
    "  MANIFEST.sha256      every input and output (sha256sum -c), written last\n"
    "--turn N         the turn's number, 1..65535 (default: one after the ledgers\n"
    "                 of --previous; 2 after visibility files alone; else 1)\n"
    "--sightings FILE lines \"L GX/GY:N [R]\" put small hex N of great hex GX/GY\n"
    "                 and all within R (0..10) in sight of L; \"L GX/GY:N -\" takes\n"
    "                 it out of L's explored set; \"#\" starts a comment\n"
    "--remember       explored small hexes out of sight show last turn's map,\n"
    "                 marked in the picture by age (one dot: 1-2 turns, two: 3+);\n"
    "                 a small hex that would show the empire's own letter where\n"
    "                 it holds no land now shows no owner.  After a turn that\n"
    "                 remembered, one of --remember and --forget is needed\n"
    "--forget         stop remembering: out of sight shows the present map\n"
    "--share A:B      B's map also shows what A's shows (repeatable)\n"
    "--jobs N         the empires on N threads at once (default: one per core),\n"
    "                 the files the same as with --jobs 1\n"
    "--game NAME      the game's name in the reports and messages (default\n"
    "                 TARVOLAN): printable text of at most 40 characters\n"
    "--players FILE   with --from ADDRESS (\"Name <address>\" or a bare address):\n"
    "                 outbox/L.eml per empire listed in FILE (lines \"L Name\n"
    "                 <address>\", # comments), a mail message with L.html, L.png\n"
    "                 and L.map attached, for \"sendmail -t < outbox/L.eml\";\n"
    "                 nothing is sent.  Names (also that of --from) are printable\n"
    "                 text of at most 64 characters.  A listed empire the turn\n"
    "                 does not make is refused; one made but not listed gets no\n"
    "                 message\n"
    "--other-empire   take an L.vis, L.seen or L.map of --previous whose name,\n"
    "                 after its links, is another empire's (refused otherwise)\n"
    "Nothing is written until everything is read and checked.  MAP and every\n"
    "other input are never written: an --out whose names lead to one is\n"
    "refused.  A turn that was stopped half way is completed by running it\n"
    "again; --out is made when it does not exist.\n";

// The first flag marks an option that takes a value. Only --share has the second one set, and Turn
// reads it with All, since it may be given several times; the others are read with Get or Has.
constexpr OptionSpec Options[] = {
    {"--previous", true},     {"--out", true},     {"--empires", true},      {"--zoom", true},
    {"--no-pictures", false}, {"--turn", true},    {"--sightings", true},    {"--remember", false},
    {"--share", true, true},  {"--jobs", true},    {"--game", true},         {"--players", true},
    {"--from", true},         {"--forget", false}, {"--other-empire", false}};

// Turn reads Positional[0] as MAP without looking at the count itself, so it relies on the 1 given
// here.
constexpr CommandLine Line{"turn", Help, Options, 1};

// The letters of "A,C,F" in the order given, each once; empty when one is
// not a letter.
std::string ParseEmpires(std::string_view list) {
  // Cuts the list at its commas and gives up at the first piece that is no letter, dropping those
  // already found. "A,C,A" gives "AC". As the result is empty only on failure, the caller needs no
  // other sign of it.
  std::string out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = list.find(',', start);
    // After the last comma, comma is npos and the length becomes huge; substr cuts it to what is
    // left, so the last piece needs no case of its own.
    const auto letter = ParseEmpire(list.substr(start, comma - start));
    if (!letter) return {};
    if (out.find(*letter) == std::string::npos) out += *letter;
    if (comma == std::string_view::npos) return out;
    // At most the length of the list, as after a trailing comma, where substr still gives an empty
    // piece instead of throwing.
    start = comma + 1;
  }
}

// Tests stop the program hard after the given number of steps of the
// folder's commit, to see what a kill at that moment leaves.
std::function<void()> StopForTests() {
  // An unset variable, or a value outside 1..1000000, gives an empty function, so whoever holds
  // the result must test it before calling.
  const char* value = std::getenv("TARCHART_TEST_KILL_AFTER_STEP");
  if (!value) return {};
  const auto limit = ParseNumber(value, 1, 1000000);
  if (!limit) return {};
  // The count lives inside the closure and goes up with each call: with 3, two calls return and
  // the third ends the process. A copy of the function counts on its own from the value it was
  // copied with.
  return [limit, steps = 0]() mutable {
    // SIGKILL cannot be caught, so no destructor runs and no buffer is flushed, as in a real kill.
    if (++steps == *limit) std::raise(SIGKILL);
  };
}

}  // namespace

// Fills a TurnRequest from the arguments, refusing at the first bad one, and only then hands it to
// PlayTurn, which does the turn. What can be judged from the command line alone is settled here;
// refusals that come out of the turn itself return in the result and are printed at the end.
int Turn(std::span<const char* const> args) {
  const auto a = ParseArguments(Line, args);
  if (!a) return BadUsage;
  // Stands before the check of --out, so that --help works without it.
  if (a->Help) return Success;
  if (!a->Has("--out")) return UsageError(Line.Command, "--out DIR is missing");
  turn::TurnRequest r;
  if (a->Has("--empires")) {
    // Left empty when --empires is not given, which stands for every letter that owns a small hex;
    // a list that fails to parse must therefore be refused here and not passed on as empty.
    r.Empires = ParseEmpires(a->Get("--empires"));
    if (r.Empires.empty())
      return UsageError(Line.Command, "--empires must be letters A..Z separated by commas");
  }
  const auto zoom = ParseZoom(*a, Line.Command);
  if (!zoom) return BadUsage;
  // The default takes the same way through text and range check as a number typed by the user.
  const auto jobs = ParseNumber(a->Get("--jobs", std::to_string(platform::CoreCount())), 1,
                                std::numeric_limits<int>::max());
  if (!jobs) return UsageError(Line.Command, "--jobs must be a number of threads, 1 or more");
  if (a->Has("--turn")) {
    // r.Turn is itself optional: unset means that the turn number is to be worked out, so a
    // refused value must return at once or it would pass for an option not given.
    r.Turn = ParseNumber(a->Get("--turn"), 1, rules::MaxTurn);
    if (!r.Turn)
      return UsageError(Line.Command,
                        "--turn must be a turn number 1.." + std::to_string(rules::MaxTurn));
  }
  // The default name passes through the same check as a given one.
  r.Game = a->Get("--game", "TARVOLAN");
  if (!report::PrintableText(r.Game, 40))
    return UsageError(Line.Command, "--game must be printable text of at most 40 characters");
  // For "A:B" the colon is at 1, so from is read from "A" and to from "B". Without a colon the
  // second half is set to nothing explicitly, because npos + 1 wraps to 0 and would read the whole
  // text again.
  for (const std::string& pair : a->All("--share")) {
    const auto from = ParseEmpire(std::string_view(pair).substr(0, pair.find(':')));
    const auto to = pair.find(':') == std::string::npos
                        ? std::nullopt
                        : ParseEmpire(std::string_view(pair).substr(pair.find(':') + 1));
    if (!from || !to || *from == *to)
      return UsageError(Line.Command, "--share must be two different empires A:B");
    r.Shares.push_back({*from, *to});
  }
  r.Map = a->Positional[0];
  r.Previous = a->Get("--previous");
  r.Out = a->Get("--out");
  r.Sightings = a->Get("--sightings");
  r.Remember = a->Has("--remember");
  r.Forget = a->Has("--forget");
  if (r.Remember && r.Forget)
    return UsageError(Line.Command, "--remember and --forget exclude each other");
  r.OtherEmpires = a->Has("--other-empire");
  // Size 0 stands for no pictures. --zoom has been parsed before this, so a bad zoom step is
  // refused even together with --no-pictures.
  r.PictureSize = a->Has("--no-pictures") ? 0 : geometry::HexSize[*zoom];
  r.Jobs = *jobs;
  r.Players = a->Get("--players");
  r.From = a->Get("--from");
  // Empty in normal use; it only counts steps when the test variable is set.
  r.AfterStep = StopForTests();

  const turn::TurnResult result = turn::PlayTurn(r);
  // Every refusal is printed, not just the first. The kind decides what goes before the reason:
  // the command for a usage error, the file for a file error, and only the program's name for the
  // last kind.
  for (const turn::Refusal& refusal : result.Refused) switch (refusal.What) {
      case turn::Refusal::Kind::Usage:
        UsageError(Line.Command, refusal.Reason);
        break;
      case turn::Refusal::Kind::File:
        FileError(refusal.File, refusal.Reason);
        break;
      case turn::Refusal::Kind::Named:
        std::cerr << "tarchart: " << refusal.Reason << "\n";
        break;
    }
  // Printed whether or not the turn was refused, and to stderr, so standard output stays empty
  // here.
  std::cerr << result.Told;
  // One refusal of any kind is enough for BadUsage, file errors included.
  return result.Refused.empty() ? Success : BadUsage;
}

}  // namespace app::commands
