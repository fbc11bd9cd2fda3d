#pragma once
// A game master's whole turn, from its inputs to its folder: everything
// read and checked, each empire's turn played, the allies' maps shared,
// the pictures, reports and messages made, the one list of files checked
// against the inputs and the folder committed.

#include <string>

#include "turn/refusal.h"
#include "turn/turn_inputs.h"

namespace turn {

struct TurnResult {
  Refusals Refused;  // nothing was written when there is one
  std::string Told;  // the lines for stderr (each "tarchart: ...\n")
};

TurnResult PlayTurn(const TurnRequest& r);

}  // namespace turn
