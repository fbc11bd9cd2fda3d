// tarchart turn MAP [--previous DIR] --out DIR [...]: every empire's player
// map, picture, statistics, visibility file, ledger, change list and
// report, the game master's summary and page, and the outbox, written into
// --out together.

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/commands/arguments.h"
#include "app/commands/commands.h"
#include "app/commands/turn_mail.h"
#include "geometry/hex_layout.h"
#include "graph/graph.h"
#include "model/map_image.h"
#include "platform/files.h"
#include "platform/thread_pool.h"
#include "render/map_window.h"
#include "render/world_picture.h"
#include "report/mail.h"
#include "report/master_page.h"
#include "report/turn_reports.h"
#include "report/turn_summary.h"
#include "rules/alliance.h"
#include "rules/empire_stats.h"
#include "rules/game_turn.h"
#include "rules/ledger.h"
#include "rules/player_map_file.h"
#include "rules/sightings.h"
#include "rules/turn_folder.h"
#include "rules/turn_jobs.h"
#include "rules/turn_number.h"
#include "rules/turn_outputs.h"

namespace app::commands {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view Help =
    "Usage: tarchart turn MAP [--previous DIR] --out DIR [--empires A,C,F]\n"
    "                    [--turn N] [--sightings FILE] [--remember] [--share A:B]...\n"
    "                    [--zoom N] [--no-pictures] [--jobs N] [--game NAME]\n"
    "                    [--players FILE --from ADDRESS]\n"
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
    "                 marked in the picture by age (one dot: 1-2 turns, two: 3+)\n"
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
    "Nothing is written until everything is read and checked.  MAP and every\n"
    "other input are never written: an --out whose names lead to one is\n"
    "refused.  A turn that was stopped half way is completed by running it\n"
    "again; --out is made when it does not exist.\n";

constexpr OptionSpec Options[] = {
    {"--previous", true},     {"--out", true},  {"--empires", true},   {"--zoom", true},
    {"--no-pictures", false}, {"--turn", true}, {"--sightings", true}, {"--remember", false},
    {"--share", true, true},  {"--jobs", true}, {"--game", true},      {"--players", true},
    {"--from", true}};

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

std::string InFolder(const std::string& folder, char kennung, std::string_view extension) {
  return (fs::path(folder) / rules::EmpireFile(kennung, extension)).string();
}

// Tests stop the program hard after the given number of steps of the
// folder's commit, to see what a kill at that moment leaves.
std::function<void()> StopForTests() {
  const char* value = std::getenv("TARCHART_TEST_KILL_AFTER_STEP");
  if (!value) return {};
  const auto limit = ParseNumber(value, 1, 1000000);
  if (!limit) return {};
  return [limit, steps = 0]() mutable {
    if (++steps == *limit) std::raise(SIGKILL);
  };
}

// Reads a file of --previous; false after saying why when it is there but
// cannot be read.  bytes stays empty when it is missing.
bool ReadPrevious(const std::string& name, std::size_t limit, std::vector<uint8_t>& bytes) {
  switch (platform::ReadPlainFile(name, limit, bytes)) {
    case platform::ReadResult::Read:
      return true;
    case platform::ReadResult::Missing:
      return true;
    case platform::ReadResult::NotAFile:
      FileError(name, "is not a plain file");
      return false;
    case platform::ReadResult::Unreadable:
      FileError(name, "cannot be read");
      return false;
  }
  return false;
}

// What one empire brings from --previous, read and checked.
struct Brought {
  rules::EmpireHistory History;
  bool HasVisibility = false, HasLedger = false;
};

std::optional<Brought> ReadHistory(const model::World& full, const std::string& previous,
                                   char kennung, std::vector<rules::InputFile>& read) {
  Brought b;
  const uint8_t x = full.MapXSize, y = full.MapYSize;
  b.History.Explored.assign(rules::VisibSize(x, y), 0);
  b.History.Seen = rules::EmptyLedger(x, y, 0);
  if (previous.empty()) return b;
  std::error_code ec;
  const std::string vis = InFolder(previous, kennung, ".vis");
  switch (rules::ReadVisibilityFile(vis, x, y, b.History.Explored)) {
    case rules::VisibilityRead::Loaded:
      b.HasVisibility = true;
      read.push_back({vis, {}});
      break;
    case rules::VisibilityRead::Missing:
      // Only a file that is not there means nothing explored; one that
      // cannot be read must not cost the player his exploration.
      if (fs::exists(fs::symlink_status(vis, ec))) {
        FileError(vis, "cannot be read");
        return std::nullopt;
      }
      break;
    case rules::VisibilityRead::Refused:
      FileError(vis, VisibilityRefusal(full));
      return std::nullopt;
  }
  const std::string seen = InFolder(previous, kennung, ".seen");
  std::vector<uint8_t> bytes;
  if (!ReadPrevious(seen, rules::LedgerSize(x, y) + 1, bytes)) return std::nullopt;
  if (!bytes.empty() || fs::exists(fs::symlink_status(seen, ec))) {
    const rules::LedgerFault fault = rules::DecodeLedger(bytes, x, y, b.History.Seen);
    if (fault != rules::LedgerFault::None) {
      FileError(seen, rules::LedgerFaultText(fault, x, y));
      return std::nullopt;
    }
    b.HasLedger = true;
    read.push_back({seen, bytes});
    if (!b.HasVisibility) b.History.Explored = rules::ExploredOf(b.History.Seen);
  }
  const std::string map = InFolder(previous, kennung, ".map");
  const std::size_t mapLimit = model::MapFileSize(model::MaxMapXSize, model::MaxMapYSize);
  if (!ReadPrevious(map, mapLimit, bytes)) return std::nullopt;
  if (!bytes.empty()) {
    model::World last;
    std::string reason;
    if (!model::DecodeMap(bytes, last, reason)) {
      FileError(map, "not a map: " + reason);
      return std::nullopt;
    }
    if (last.MapXSize != x || last.MapYSize != y) {
      FileError(map, "is not a player map of a " + std::to_string(x) + " x " + std::to_string(y) +
                         " map");
      return std::nullopt;
    }
    b.History.LastMap = std::move(last);
    // A file that filled the limit may go on: the manifest reads it whole.
    if (bytes.size() == mapLimit) bytes.clear();
    read.push_back({map, std::move(bytes)});
  }
  return b;
}

}  // namespace

int Turn(std::span<const char* const> args) {
  const auto a = ParseArguments(Line, args);
  if (!a) return BadUsage;
  if (a->Help) return Success;
  if (!a->Has("--out")) return UsageError(Line.Command, "--out DIR is missing");
  std::string empires;
  if (a->Has("--empires")) {
    empires = ParseEmpires(a->Get("--empires"));
    if (empires.empty())
      return UsageError(Line.Command, "--empires must be letters A..Z separated by commas");
  }
  const auto zoom = ParseZoom(*a, Line.Command);
  if (!zoom) return BadUsage;
  const auto jobs = ParseNumber(a->Get("--jobs", std::to_string(platform::CoreCount())), 1,
                                std::numeric_limits<int>::max());
  if (!jobs) return UsageError(Line.Command, "--jobs must be a number of threads, 1 or more");
  std::optional<int> givenTurn;
  if (a->Has("--turn")) {
    givenTurn = ParseNumber(a->Get("--turn"), 1, rules::MaxTurn);
    if (!givenTurn)
      return UsageError(Line.Command,
                        "--turn must be a turn number 1.." + std::to_string(rules::MaxTurn));
  }

  const std::string game = a->Get("--game", "TARVOLAN");
  if (!report::PrintableText(game, 40))
    return UsageError(Line.Command, "--game must be printable text of at most 40 characters");

  std::vector<rules::Share> shares;
  for (const std::string& pair : a->All("--share")) {
    const auto from = ParseEmpire(std::string_view(pair).substr(0, pair.find(':')));
    const auto to = pair.find(':') == std::string::npos
                        ? std::nullopt
                        : ParseEmpire(std::string_view(pair).substr(pair.find(':') + 1));
    if (!from || !to || *from == *to)
      return UsageError(Line.Command, "--share must be two different empires A:B");
    shares.push_back({*from, *to});
  }

  const std::string& mapName = a->Positional[0];
  const std::string previous = a->Get("--previous"), out = a->Get("--out");
  const std::string sightingsName = a->Get("--sightings");
  const auto full = ReadMap(mapName);
  if (!full) return BadUsage;
  if (a->Has("--previous") && !IsFolder(previous)) {
    std::error_code ec;
    return FileError(previous, fs::exists(previous, ec) ? "is not a folder" : "does not exist");
  }
  if (!a->Has("--empires")) empires = rules::HexOwners(*full);

  if (empires.empty()) {
    std::cerr << "tarchart: " << mapName << ": no empire owns a small hex, nothing to do\n";
    return Success;
  }
  for (const rules::Share& s : shares)
    if (empires.find(s.From) == std::string::npos || empires.find(s.To) == std::string::npos)
      return UsageError(Line.Command, "--share " + std::string(1, s.From) + ":" +
                                          std::string(1, s.To) +
                                          " names an empire that is not in the turn");

  // Everything is read and checked before the first file is written.
  std::vector<rules::InputFile> read{{mapName, {}}};  // the inputs, for the manifest
  std::vector<std::string> inputs{mapName};           // and every name one could have
  rules::SightingsRead sightings;
  if (a->Has("--sightings")) {
    std::vector<uint8_t> bytes;
    constexpr std::size_t Limit = std::size_t{1} << 24;
    const platform::ReadResult r = platform::ReadPlainFile(sightingsName, Limit + 1, bytes);
    if (r == platform::ReadResult::Read && bytes.size() > Limit)
      return FileError(sightingsName, "is longer than 16 MiB");
    if (r != platform::ReadResult::Read)
      return FileError(sightingsName, r == platform::ReadResult::NotAFile ? "is not a plain file"
                                                                          : "cannot be read");
    sightings = rules::ParseSightings({reinterpret_cast<const char*>(bytes.data()), bytes.size()},
                                      *full, empires);
    for (const rules::SightingError& e : sightings.Errors)
      FileError(sightingsName + ":" + std::to_string(e.Line), e.Reason);
    if (!sightings.Errors.empty()) return BadUsage;
    inputs.push_back(sightingsName);
    read.push_back({sightingsName, std::move(bytes)});
  }
  std::vector<Brought> brought;
  for (char kennung : empires) {
    if (!previous.empty())
      for (const char* extension : {".vis", ".seen", ".map"})
        inputs.push_back(InFolder(previous, kennung, extension));
    auto b = ReadHistory(*full, previous, kennung, read);
    if (!b) return BadUsage;
    brought.push_back(std::move(*b));
  }

  std::vector<rules::PreviousFiles> held;
  for (const Brought& b : brought)
    held.push_back({b.HasVisibility,
                    b.HasLedger ? std::optional<uint16_t>(b.History.Seen.Turn) : std::nullopt});
  rules::TurnNumber number;
  switch (rules::ChooseTurnNumber(givenTurn, held, number)) {
    case rules::TurnNumberFault::None:
      break;
    case rules::TurnNumberFault::LastTurnPassed:
      return UsageError(Line.Command, "the ledgers of --previous are of the last turn, " +
                                          std::to_string(rules::MaxTurn));
    case rules::TurnNumberFault::TooLowForOld:
      return UsageError(Line.Command,
                        "--turn must be 2 or more when --previous holds visibility files");
  }
  const int turn = number.Turn;
  const bool oldGame = number.OldGame;
  for (std::size_t i = 0; i < empires.size(); ++i) {
    Brought& b = brought[i];
    if (b.HasLedger && b.History.Seen.Turn >= turn)
      return FileError(InFolder(previous, empires[i], ".seen"),
                       "is the ledger of turn " + std::to_string(b.History.Seen.Turn) +
                           ", not of a turn before " + std::to_string(turn));
    if (!b.HasLedger) b.History.Seen.Turn = static_cast<uint16_t>(turn - 1);
    rules::MatchLedger(b.History.Seen, b.History.Explored);
  }
  std::error_code ec;
  if (fs::exists(fs::symlink_status(out, ec)) && !IsFolder(out))
    return FileError(out, "is not a folder");
  bool mailOk = false;
  std::optional<TurnMail> mail = ReadTurnMail(*a, mapName, game, empires, mailOk);
  if (!mailOk) return BadUsage;
  const std::string outbox = (fs::path(out) / "outbox").string();
  if (mail) {
    read.push_back({mail->File, mail->Bytes});
    inputs.push_back(mail->File);
    if (fs::exists(fs::symlink_status(outbox, ec)) && !IsFolder(outbox))
      return FileError(outbox, "is not a folder");
  }

  const int pictureSize = a->Has("--no-pictures") ? 0 : geometry::HexSize[*zoom];
  if (pictureSize > 0) graph::LoadFonts(graph::FontFolder());
  const std::size_t smallHexes = std::size_t{full->MapXSize} * full->MapYSize * model::SmallHexes;
  const std::string owners = rules::Owners(*full);
  rules::TurnOutputs outputs;
  std::vector<report::EmpireSummary> summaries;
  std::vector<report::ReportSummary> reports;
  std::string told;  // told once the folder holds the turn
  const rules::TurnRules turnRules{static_cast<uint16_t>(turn), a->Has("--remember")};
  std::vector<rules::EmpireHistory> histories;
  for (Brought& b : brought) histories.push_back(std::move(b.History));
  std::vector<rules::EmpireTurn> played = rules::PlayEmpireTurns(
      *full, empires, turnRules, std::move(histories), sightings.Sightings, *jobs);
  rules::ShareMaps(played, shares);
  rules::MakePictures(played, pictureSize, *jobs);
  for (rules::EmpireTurn& t : played) {
    if (!t.PictureFailure.empty())
      return FileError(InFolder(out, t.Kennung, ".png"), "cannot be made: " + t.PictureFailure);
  }
  // The reports and messages, each empire's apart from the others.
  std::vector<report::PlayerReportFiles> pages(played.size());
  std::vector<std::string> messages(played.size());
  platform::RunJobs(played.size(), *jobs, [&](std::size_t i) {
    pages[i] = report::MakePlayerReport(played[i], game, pictureSize);
    if (const report::PlayerEntry* p = mail ? ListedPlayer(*mail, played[i].Kennung) : nullptr)
      messages[i] = report::MessageText(mail->Sender, *p, played[i], pages[i].Summary);
  });
  for (std::size_t i = 0; i < played.size(); ++i) {
    const rules::EmpireTurn& t = played[i];
    const char kennung = t.Kennung;
    rules::AddEmpireFiles(t, outputs);
    outputs.Add(rules::EmpireFile(kennung, ".changes.txt"), pages[i].ChangesText);
    const bool ownsNothing = owners.find(kennung) == std::string::npos;
    summaries.push_back(report::SummaryOf(t, ownsNothing));
    if (ownsNothing)
      told += "tarchart: turn: empire " + std::string(1, kennung) + " owns nothing\n";
    report::AddPlayerReport(pages[i], outputs);
    if (mail && ListedPlayer(*mail, kennung))
      outputs.Add(report::OutboxFile(kennung), std::move(messages[i]));
    else if (mail)
      told += "tarchart: turn: empire " + std::string(1, kennung) + ": not in " + mail->File +
              ", no message\n";
    reports.push_back(std::move(pages[i].Summary));
    told += "tarchart: turn: empire " + std::string(1, kennung) + ": " +
            std::to_string(t.Explored) + " of " + std::to_string(smallHexes) +
            " small hexes explored\n";
  }
  const report::TurnInputs summaryInputs{mapName, previous, sightingsName, oldGame,
                                         turnRules.Remember};
  outputs.Add("turn.json", report::TurnJson(turn, summaryInputs, summaries));
  outputs.Add("turn.txt", report::TurnText(turn, summaryInputs, summaries));

  {
    std::vector<uint8_t> world;
    render::PictureSize size{0, 0};
    if (pictureSize > 0) {
      world = render::WorldPng(*full, pictureSize, true);
      size = render::WorldPictureSize(*full, pictureSize);
    }
    outputs.Add("index.html",
                report::MasterPage(game, turn, reports, world, size.Width, size.Height));
  }

  if (const auto clash = rules::FindOutputClash(out, outputs, inputs)) {
    if (clash->OtherIsInput && platform::SameFile(clash->Other, mapName))
      return FileError(out, "holds the map itself, which " + clash->Output + " would replace");
    return FileError(clash->Output, clash->OtherIsInput
                                        ? "leads to " + clash->Other + ", an input of the turn"
                                        : "leads to the same file as " + clash->Other);
  }
  if (const auto refused = rules::FindRefusedTarget(out, outputs))
    return FileError(refused->File,
                     "cannot be written: " + platform::WriteErrorText(refused->Error));
  std::string manifest, unreadable;
  if (!rules::ManifestText(out, outputs, read, manifest, unreadable, *jobs))
    return FileError(unreadable, "cannot be read");
  if (!IsFolder(out) && !fs::create_directory(out, ec))
    return FileError(out, "cannot be made: " + ec.message());
  if (mail && !IsFolder(outbox) && !fs::create_directory(outbox, ec))
    return FileError(outbox, "cannot be made: " + ec.message());
  if (const auto failed = rules::CommitTurnFolder(out, outputs, manifest, StopForTests()))
    return FileError(failed->File, "cannot be written: " + platform::WriteErrorText(failed->Error));
  std::cerr << told;
  return Success;
}

}  // namespace app::commands
