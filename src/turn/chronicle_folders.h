#pragma once
// The chronicle's reading of turn folders: each folder's turn.json, and its
// political.json where it keeps one, checked; the turns sorted by number.

#include <string>
#include <vector>

#include "report/chronicle_data.h"
#include "turn/refusal.h"

namespace turn {

// One refusal per folder that is not a turn (with its reason), and for two
// folders of one turn or maps of different worlds; nothing is read then.
std::optional<report::ChronicleData> ReadChronicle(const std::vector<std::string>& folders,
                                                   Refusals& refused);

// A folder's record, or why it is not a turn folder.
std::optional<report::TurnRecord> ReadTurnFolder(const std::string& folder, std::string& why);

}  // namespace turn
