/*
 * Reduces what last turn's folder held for the empires to one turn number, or to a fault that
 * leaves the caller's number untouched.
 */
#include "rules/turn_number.h"

#include <algorithm>

#include "rules/ledger.h"

namespace rules {

TurnNumberFault ChooseTurnNumber(std::optional<int> given,
                                 const std::vector<PreviousFiles>& previous, TurnNumber& number) {
  int recorded = 0;
  bool oldGame = false;
  for (const PreviousFiles& p : previous) {
    if (p.LedgerTurn) recorded = std::max<int>(recorded, *p.LedgerTurn);
    oldGame = oldGame || (p.Visibility && !p.LedgerTurn);
  }
  if (!given && recorded == MaxTurn) return TurnNumberFault::LastTurnPassed;
  // Ledgers of turns 4 and 6 give 7; visibility files with no ledger at all give 2.
  const int turn = given ? *given : recorded > 0 ? recorded + 1 : oldGame ? 2 : 1;
  if (oldGame && turn < 2) return TurnNumberFault::TooLowForOld;
  number = {turn, oldGame};
  return TurnNumberFault::None;
}

}  // namespace rules
