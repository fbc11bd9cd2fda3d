#pragma once
// The JSON twin of a player's page: everything the page shows, with
// positions, in one object.

#include <string>

#include "report/player_report.h"

namespace report {

// The members of the report, written into an object that the caller has
// begun (so that other writers can add theirs to the same object).
void WriteReportMembers(const PlayerReport& r, class Json& json);

// The whole object.
std::string ReportJson(const PlayerReport& r);

}  // namespace report
