#pragma once
// The reports of a turn, added to the turn's files: L.html and L.json per
// empire.

#include <string>

#include "rules/game_turn.h"
#include "rules/turn_outputs.h"

namespace report {

// Adds L.json and L.html of empire turn t; pictureSize is the small-hex
// size its picture was drawn at (0: none).
void AddPlayerReport(const rules::EmpireTurn& t, const std::string& game, int turn, int pictureSize,
                     rules::TurnOutputs& outputs);

}  // namespace report
