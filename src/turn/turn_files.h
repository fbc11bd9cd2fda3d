#pragma once
// The one list of what a turn writes: every file of every empire and of
// the game master is added here, in the order the manifest names them.

#include <optional>
#include <string>
#include <vector>

#include "report/turn_reports.h"
#include "report/turn_summary.h"
#include "rules/game_turn.h"
#include "turn/turn_outputs.h"

namespace turn {

// One empire's part of a turn, made before any file is listed.
struct EmpireFiles {
  rules::EmpireTurn Turn;
  report::PlayerPicture Picture;
  report::PlayerReportFiles Report;
  std::optional<std::string> Message;  // for a player on the players list
  report::MessageRecord Sent;          // what it holds; not Listed without one
};

// The game master's files.
struct MasterFiles {
  std::string SummaryJson, SummaryText, Political, Page;
};

// Per empire L.map, L.png (with a picture), L.txt, L.vis, L.seen,
// L.changes.txt, L.json, L.html and outbox/L.eml (with a message), then
// turn.json, turn.txt, political.json and index.html.  The contents are moved out of
// empires and master; the empires' files are encoded on up to jobs threads.
TurnOutputs TurnFiles(std::vector<EmpireFiles>& empires, MasterFiles& master, int jobs = 1);

}  // namespace turn
