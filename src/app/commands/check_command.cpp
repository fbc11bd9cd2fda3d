// tarchart check MAP: the faults of a map that loads.

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/commands/arguments.h"
#include "app/commands/commands.h"
#include "geometry/map_check.h"
#include "platform/files.h"
#include "rules/ledger.h"

namespace app::commands {

namespace {

constexpr std::string_view Help =
    "Usage: tarchart check MAP\n"
    "Loads MAP as the editor does and lists, one line each, what no editor\n"
    "would have written: GX/GY:SMALLHEX WHAT: WHY.  For a player map L.map with\n"
    "its ledger L.seen beside it, a road or river that one small hex keeps\n"
    "alone is told as coming from memory when the two were last seen in\n"
    "different turns.\n"
    "Exit code 0 when there is nothing to say, 1 with findings, 2 when MAP\n"
    "cannot be read or is refused.\n";

// With an empty option table ParseArguments refuses every option but --help, and exactly one
// positional must remain.
constexpr CommandLine Line{"check", Help, {}, 1};

// The ledger of a player map "L.map" in the file "L.seen" beside it, when
// there is one for the map's world.
std::optional<rules::Ledger> LedgerBeside(const std::string& map, const model::World& w) {
  if (!map.ends_with(".map")) return std::nullopt;
  // Drops the four characters of ".map" before adding the new ending: "A.map" leads to "A.seen".
  const std::string name = map.substr(0, map.size() - 4) + ".seen";
  std::vector<uint8_t> bytes;
  rules::Ledger l;
  // Decoding is tried only once the read has succeeded. A ledger that is absent, unreadable or
  // faulty for this map size gives nothing and no message, and the check goes on without it.
  if (platform::ReadPlainFile(name, rules::LedgerSize(w.MapXSize, w.MapYSize) + 1, bytes) !=
          platform::ReadResult::Read ||
      rules::DecodeLedger(bytes, w.MapXSize, w.MapYSize, l) != rules::LedgerFault::None)
    return std::nullopt;
  return l;
}

}  // namespace

// The findings come from the world alone; the ledger can only add a remark to a line and never
// changes the exit code.
int Check(std::span<const char* const> args) {
  const auto a = ParseArguments(Line, args);
  if (!a) return BadUsage;
  if (a->Help) return Success;
  const auto w = ReadMap(a->Positional[0]);
  if (!w) return BadUsage;
  const auto findings = geometry::CheckWorld(*w);
  const std::optional<rules::Ledger> ledger = LedgerBeside(a->Positional[0], *w);
  for (const geometry::MapFinding& f : findings) {
    std::cout << f.GX << '/' << f.GY << ':' << f.GH << ' ' << f.What << ": " << f.Why;
    // Only a finding that names a small hex across has two turns to compare; AcrossGX 0 marks one
    // that does not.
    if (ledger && f.AcrossGX != 0) {
      // LastSeen is indexed by small hex with the same numbering as the bits of a visibility
      // bitmap.
      const uint16_t here = ledger->LastSeen[rules::VisibBit(w->MapXSize, f.GX, f.GY, f.GH)];
      const uint16_t there =
          ledger->LastSeen[rules::VisibBit(w->MapXSize, f.AcrossGX, f.AcrossGY, f.AcrossGH)];
      // Seen in turns 7 and 7 the line ends after its reason; seen in 7 and 4 it names both turns.
      if (here != there)
        std::cout << " (the difference comes from memory: last seen in turn " << here << " and "
                  << there << ")";
    }
    std::cout << '\n';
  }
  return findings.empty() ? Success : Findings;
}

}  // namespace app::commands
