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
};

struct EmpireSummary {
  char Kennung = ' ';
  bool FirstMap = false;  // no last player map to compare with
  bool OwnsNothing = false;
  rules::EmpireFigures Figures;
};

// t with its figures counted.
EmpireSummary SummaryOf(const rules::EmpireTurn& t, bool ownsNothing);

// {"turn", "inputs" {"map", "previous", "sightings", "players", "shares"
// ["A:B"]}, "old_game", "remember", "forget", "empires" [{"empire",
// "explored", "in_sight", "remembered", "from_allies", "changes",
// "first_explored", "out_of_sight", "forgotten", "first_map",
// "owns_nothing", "holds" {"small_hexes", "places", "mines"}, and where the
// full map holds other figures "holds_on_full_map" {the same}}]}
std::string TurnJson(int turn, const TurnInputs& in, const std::vector<EmpireSummary>& empires);
std::string TurnText(int turn, const TurnInputs& in, const std::vector<EmpireSummary>& empires);

// "A:B".
std::string ShareText(const rules::Share& s);

// Whether the summary turn.json of a turn says it remembered: nothing when
// the text is not such a summary.
std::optional<bool> SummaryRemembers(std::string_view turnJson);

}  // namespace report
