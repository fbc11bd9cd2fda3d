#pragma once
// L.json, what the player's report embeds: one object with "empire",
// "turn", "world" {"width", "height"}, "first_map" and "changes" (see
// report/changes.h).  Members are only ever added.

#include <string>

#include "rules/game_turn.h"

namespace report {

std::string PlayerJson(const rules::EmpireTurn& t);
// Those members, into an object the caller has begun.
void WritePlayerMembers(class Json& j, const rules::EmpireTurn& t);

}  // namespace report
