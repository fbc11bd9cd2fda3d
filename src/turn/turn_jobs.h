#pragma once
// The empires of a game master's turn on several threads: each empire's
// turn, and each picture drawn and encoded in a graphics context of its
// own, exactly as one thread makes them, in the order of the empires.

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "model/world.h"
#include "rules/game_turn.h"
#include "rules/sightings.h"
#include "turn/player_picture.h"

namespace turn {

// PlayEmpireTurn for empires[i] with histories[i], on up to jobs threads;
// the turns stand in the order of the empires.  What a turn throws (no
// memory) is thrown on, that of the first empire in the order.
std::vector<rules::EmpireTurn> PlayEmpireTurns(const model::World& full, std::string_view empires,
                                               const rules::TurnRules& how,
                                               std::vector<rules::EmpireHistory> histories,
                                               const std::vector<rules::Sighting>& sightings,
                                               int jobs);

// MakePicture for every turn, on up to jobs threads, fewer where that many
// pictures would not fit into half the machine's memory at once; thrown on
// as above.  Each of `beside` (the game master's pictures) is called once
// on the same threads, begun first so that the pictures fill the threads
// round it; what one throws is thrown on when no picture threw.  No
// pictures (all empty) and no calls when pictureSize is 0.
std::vector<EmpirePicture> MakePictures(const std::vector<rules::EmpireTurn>& turns,
                                        int pictureSize, int jobs,
                                        std::span<const std::function<void()>> beside = {});

}  // namespace turn
