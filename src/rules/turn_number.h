#pragma once
// The number of a turn: as the game master gives it, or one after the turn
// that the ledgers of last turn's folder record; a game begun without
// ledgers (visibility files only) is in its second turn at least.

#include <cstdint>
#include <optional>
#include <vector>

namespace rules {

// What last turn's folder holds for one empire.
struct PreviousFiles {
  bool Visibility = false;
  std::optional<uint16_t> LedgerTurn;  // the turn of its ledger, when there is one
};

struct TurnNumber {
  int Turn = 1;
  bool OldGame = false;  // visibility files without a ledger
};

enum class TurnNumberFault {
  None,
  LastTurnPassed,  // the ledgers are of turn 65535 and no turn was given
  TooLowForOld,    // turn 1 given for a game that has a past
};

TurnNumberFault ChooseTurnNumber(std::optional<int> given,
                                 const std::vector<PreviousFiles>& previous, TurnNumber& number);

}  // namespace rules
