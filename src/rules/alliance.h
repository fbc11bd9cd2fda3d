#pragma once
// Alliance maps: an empire shares its player map with an ally, whose map
// then also shows every small hex that the sharer's shows and its own does
// not have in sight, as the sharer's shows it, every turn a share is given:
// the sharer's map replaces the ally's memory unless the ally saw the small
// hex later himself (or as late, not from an ally).  A small hex concealed
// from the ally this turn stays unknown to him.  What is shared is the sharer's own
// player map (before anything shared with it), so nothing hidden from the
// sharer reaches the ally, and the order of the shares does not matter
// beyond the first sharer of a small hex being the one shown.

#include <vector>

#include "rules/game_turn.h"

namespace rules {

struct Share {
  char From = ' ', To = ' ';
  bool operator==(const Share&) const = default;
};

// Applies every share among turns (empires not among them are passed
// over): the ally's map, exploration, ledger (the sharer's last-seen turn,
// marked as known from an ally), age marks and change list; the full map
// is the turn's (the ally's own letter, ShowFrom).
void ShareMaps(std::vector<EmpireTurn>& turns, const std::vector<Share>& shares,
               const model::World& full);

}  // namespace rules
