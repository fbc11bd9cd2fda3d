#pragma once
// index.html of a turn: the game master's page.  It shows everything,
// every empire's figures and the whole world with its owners, and is never
// sent to a player.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "report/chronicle_data.h"
#include "report/turn_summary.h"

namespace report {

// What the page knows of the turn before: its summary's figures, and the
// link to its page (relative to this one), both optional.
struct LastTurn {
  const TurnRecord* Summary = nullptr;
  std::string Page;
};

// Every empire's figures, and where the full map holds other figures than
// the player's map, those beside them, with each figure's change since the
// last turn where its summary is known, in a table that sorts by any
// column; worldPng: the political map of the whole world (none when
// empty), of width x height pixels, and mapJson (master_map.h, or empty)
// what the map viewer needs to pan and zoom it and tell a small hex.
std::string MasterPage(const std::string& game, int turn, const std::vector<EmpireSummary>& s,
                       std::span<const uint8_t> worldPng, int width, int height,
                       const LastTurn& last = {}, const std::string& mapJson = {});

}  // namespace report
