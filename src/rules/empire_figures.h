#pragma once
// An empire's figures of a turn, counted once, after remembering and
// sharing, on the one map the player receives (the player map file's
// world): every file of the turn that states a figure takes it from here.

#include <cstddef>

#include "model/world.h"
#include "rules/empire_stats.h"

namespace rules {

struct EmpireTurn;

// What an empire holds, in small hexes of land, places and mines.
struct Holdings {
  std::size_t SmallHexes = 0, Places = 0, Mines = 0;
  bool operator==(const Holdings&) const = default;
};

Holdings HoldingsOf(const EmpireStats& s);

struct EmpireFigures {
  std::size_t WorldHexes = 0;  // the world's small hexes
  std::size_t Explored = 0;    // explored now, what allies showed included
  std::size_t InSight = 0;     // in sight this turn
  std::size_t Remembered = 0;  // shown as last turn's map showed them
  std::size_t FromAllies = 0;  // shown as an ally's map shows them
  EmpireStats Stats;           // the statistics on the player's map (L.txt)
  Holdings Own;                // counted from Stats
  // The same on the full map, which the game master sees: more where a
  // small hex of the empire was taken out of its explored set, or a place
  // of its own stands where it has not been.
  Holdings OnFullMap;
  // The change list's figures: what the player acts on (small hexes seen
  // again that differ, the places' events), and the rest apart.
  std::size_t Changes = 0, FirstExplored = 0, OutOfSight = 0, Forgotten = 0;
};

// The figures of t, whose maps are shared already, for the turn of full.
EmpireFigures CountFigures(const EmpireTurn& t, const model::World& full);

}  // namespace rules
