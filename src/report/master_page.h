#pragma once
// index.html of a turn: the game master's page.  It shows everything,
// every empire's figures and the whole world with its owners, and is never
// sent to a player.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "report/turn_summary.h"

namespace report {

// Every empire's figures, and where the full map holds other figures than
// the player's map, those beside them; worldPng: the whole world with owner
// letters (none when empty), of width x height pixels.
std::string MasterPage(const std::string& game, int turn, const std::vector<EmpireSummary>& s,
                       std::span<const uint8_t> worldPng, int width, int height);

}  // namespace report
