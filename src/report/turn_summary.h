#pragma once
// The game master's summary of a turn, turn.json and turn.txt: the turn
// number, the inputs, and per empire what its player knows and what it
// holds, in the figures every other file of the turn states.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/alliance.h"
#include "rules/empire_figures.h"
#include "rules/game_turn.h"

namespace report {

struct TurnInputs {
  std::string Map;
  std::string Previous;   // empty: none
  std::string Sightings;  // empty: none
  std::string Players;    // the players file; empty: none
  std::vector<rules::Share> Shares;
  // --previous held visibility files but no ledger: explored small hexes
  // count as seen in the turn before.
  bool OldGame = false;
  bool Remember = false;  // explored small hexes out of sight are remembered
  bool Forget = false;    // the remembering of the last turn stopped on purpose
  std::string SightingsDigest = {}, PlayersDigest = {};  // their SHA-256, hex
};

// What the outbox holds for an empire's player, in a turn with a players
// file.
struct MessageRecord {
  bool Listed = false;          // on the players list
  std::string Player, Address;  // as the list gives them
  std::string File;             // "outbox/L.eml"
  std::size_t Bytes = 0;        // the message file's
  struct Attached {
    std::string File;
    std::size_t Bytes;
  };
  std::vector<Attached> Attachments;
};

// Why an empire got no message: "nicht in der Spielerliste".
extern const char* const NotListed;

struct EmpireSummary {
  char Kennung = ' ';
  bool FirstMap = false;  // no last player map to compare with
  bool OwnsNothing = false;
  rules::EmpireFigures Figures;
  std::optional<MessageRecord> Message = std::nullopt;  // with a players file only
};

// t with its figures counted.
EmpireSummary SummaryOf(const rules::EmpireTurn& t, bool ownsNothing);

// {"turn", "inputs" {"map", "previous", "sightings", "players", "shares"
// ["A:B"], "sightings_sha256", "players_sha256"}, "old_game", "remember",
// "forget", "empires" [{"empire", "explored", "in_sight", "remembered",
// "from_allies", "changes", "first_explored", "out_of_sight", "forgotten",
// "first_map", "owns_nothing", "holds" {"small_hexes", "places", "mines"},
// where the full map holds other figures "holds_on_full_map" {the same},
// and with a players file "message" {"player", "address", "file", "bytes",
// "attachments" [{"file", "bytes"}], "none_because"}}]}
std::string TurnJson(int turn, const TurnInputs& in, const std::vector<EmpireSummary>& empires);
std::string TurnText(int turn, const TurnInputs& in, const std::vector<EmpireSummary>& empires);

// The message's row for a person: "outbox/A.eml (N bytes): A.html N, A.png
// N, A.map N", or the reason there is none.
std::string MessageLine(const MessageRecord& m);

// "A:B".
std::string ShareText(const rules::Share& s);

// Whether the summary turn.json of a turn says it remembered: nothing when
// the text is not such a summary.
std::optional<bool> SummaryRemembers(std::string_view turnJson);

}  // namespace report
