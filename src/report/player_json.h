#pragma once
// The turn's own members of L.json: "empire", "turn", "world" {"width",
// "height"}, "first_map" and "changes" (see report/changes.h); the report
// adds its members after them (report/report_json.h).  Members are only
// ever added.

#include "rules/game_turn.h"

namespace report {

// Those members, into an object the caller has begun.
void WritePlayerMembers(class Json& j, const rules::EmpireTurn& t);

}  // namespace report
