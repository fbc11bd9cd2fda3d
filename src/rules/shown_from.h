#pragma once
// Putting into a player map small hexes as another player map shows them
// (last turn's map of the same player, or an ally's map), with their
// places, so that the player map stays valid: its place records agree
// with its small hexes.

#include <vector>

#include "model/world.h"

namespace rules {

// Copies source's records of the small hexes at into player's map
// playerMap (owners as a player is shown them).  A place that comes with
// them keeps its number unless a place that playerMap still shows
// elsewhere has it; then it takes the lowest free number (none free: the
// small hex shows no place).  The place table is rebuilt from the small
// hexes.  The player knows his own land: where source shows his letter on
// a small hex, or on its place, that the full map no longer gives him, it
// shows no owner.
void ShowFrom(model::World& playerMap, const model::World& source,
              const std::vector<model::HexRef>& at, const model::World& full, char player);

}  // namespace rules
