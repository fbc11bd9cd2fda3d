#pragma once
// A whole turn of the game master: for each empire the player map, this
// turn's visibility file and ledger, the statistics and what changed, made
// as the player-map generator makes them when the user clicks nothing but
// "Save" and "Exit" (and, for the sightings, the small hexes they name).
// Nothing is drawn or written here: the turn's production (turn/) makes
// the pictures and files from what this gives.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/age_mark.h"
#include "model/world.h"
#include "rules/changes.h"
#include "rules/empire_figures.h"
#include "rules/ledger.h"
#include "rules/sightings.h"
#include "rules/visibility.h"

namespace rules {

// What an empire brings from last turn.
// An empire's own figures of one turn, as its player's report gave them.
struct FiguresAt {
  uint16_t Turn = 0;
  std::size_t SmallHexes = 0, Explored = 0;
  bool operator==(const FiguresAt&) const = default;
};

struct EmpireHistory {
  ASichtbarFeld Explored;               // last turn's exploration
  Ledger Seen;                          // matched to Explored (MatchLedger)
  std::optional<model::World> LastMap;  // last turn's player map, when there is one
  // The figures of the turns before, from his last report, oldest first.
  std::vector<FiguresAt> Past;
};

struct TurnRules {
  uint16_t Turn = 1;
  // Explored small hexes out of sight show last turn's player map.
  bool Remember = false;
};

struct EmpireTurn {
  char Kennung = ' ';
  uint16_t Turn = 0;
  model::World PlayerMap;    // the player map file's world
  ASichtbarFeld Visibility;  // explored now, the next turn's exploration
  ASichtbarFeld InSight;     // in sight this turn
  Ledger Seen;               // this turn's ledger
  MapChanges Changes;        // against last turn's player map
  // The small hexes that show last turn's map, and each small hex's age
  // mark for the picture (empty without remembered small hexes).
  std::vector<model::HexRef> Remembered;
  std::vector<model::AgeMark> Marks;
  // Counted once the allies' maps are shared (CountFigures), on PlayerMap.
  EmpireFigures Figures;
  std::vector<FiguresAt> Past;  // as the history brought them
};

// Builds the player map of kennung from the full map, what the empire
// brings from last turn and the sightings (those of other empires are
// passed over): last turn's exploration, everything within two small hexes
// of the empire's land and the sightings' small hexes are explored, the
// concealed ones are not.  The full map is not changed.  One call per
// empire, independent of the others.
EmpireTurn PlayEmpireTurn(const model::World& full, char kennung, const TurnRules& how,
                          EmpireHistory history, const std::vector<Sighting>& sightings);

}  // namespace rules
