#pragma once
// The empires' turns of a game master's turn on several threads: each
// empire's files (its picture drawn and encoded in a graphics context of
// its own) as PlayEmpireTurn makes them, byte for byte as on one thread.

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "model/world.h"
#include "rules/game_turn.h"
#include "rules/visibility.h"

namespace rules {

struct EmpireJob {
  EmpireTurn Turn;
  int Error = 0;              // errno where a file failed
  std::exception_ptr Thrown;  // what the turn threw (no memory), if anything
};

// PlayEmpireTurn for empires[i] with lastTurns[i], into the folder out, on
// up to jobs threads (fewer where the pictures would not fit the memory
// together), in the order of the empires: the results stand in that
// order.  Once an empire has failed, the empires after it that have
// not begun are left out, as one thread would stop there; the results from
// the first failure on are not to be read.
std::vector<EmpireJob> PlayEmpireTurns(const model::World& full, std::string_view empires,
                                       std::vector<ASichtbarFeld> lastTurns, const std::string& out,
                                       int pictureSize, int jobs);

// The turn of one result, its exception thrown on.
const EmpireTurn& TurnOf(const EmpireJob& job);

}  // namespace rules
