#pragma once
// The JSON twin of a player's page: everything the page shows, with
// positions, in one object.

#include <string>

#include "report/player_report.h"
#include "rules/game_turn.h"

namespace report {

// The members of the report, written into an object that the caller has
// begun (so that other writers can add theirs to the same object).
void WriteReportMembers(const PlayerReport& r, class Json& json);

// The whole object: the turn's members (report/player_json.h), then the
// report's.
std::string ReportJson(const rules::EmpireTurn& t, const PlayerReport& r);

}  // namespace report
