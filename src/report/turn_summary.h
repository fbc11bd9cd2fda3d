#pragma once
// The game master's summary of a turn, turn.json and turn.txt: the turn
// number, the inputs, and per empire what its player knows and what it
// holds.

#include <cstddef>
#include <string>
#include <vector>

#include "rules/game_turn.h"

namespace report {

struct TurnInputs {
  std::string Map;
  std::string Previous;   // empty: none
  std::string Sightings;  // empty: none
  // --previous held visibility files but no ledger: explored small hexes
  // count as seen in the turn before.
  bool OldGame = false;
  bool Remember = false;  // explored small hexes out of sight are remembered
};

struct EmpireSummary {
  char Kennung = ' ';
  std::size_t Explored = 0, InSight = 0, Remembered = 0, Changes = 0;
  std::size_t Holdings = 0, Places = 0, Mines = 0;
  bool FirstMap = false;  // no last player map to compare with
  bool OwnsNothing = false;
};

EmpireSummary SummaryOf(const rules::EmpireTurn& t, bool ownsNothing);

// {"turn", "inputs" {"map", "previous", "sightings"}, "old_game",
// "remember", "empires"
// [{"empire", "explored", "in_sight", "remembered", "changes", "first_map",
// "owns_nothing", "holds" {"small_hexes", "places", "mines"}}]}
std::string TurnJson(int turn, const TurnInputs& in, const std::vector<EmpireSummary>& empires);
std::string TurnText(int turn, const TurnInputs& in, const std::vector<EmpireSummary>& empires);

}  // namespace report
