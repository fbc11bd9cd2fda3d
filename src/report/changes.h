#pragma once
// The list of what changed since a player's last map: L.changes.txt in
// German (UTF-8), and the same as a JSON object for L.json.

#include <string>

#include "report/json.h"
#include "rules/changes.h"

namespace report {

std::string ChangesText(const rules::MapChanges& c, char kennung, int turn);

// {"count" (what the player acts on: "hexes" and "places"),
// "explored_first_time" {"small_hexes", "great_hexes"}, "hexes" [{"at",
// "before", "after"}], "places" [{"at", "event" (appeared, vanished,
// kind_changed, renamed, changed_hands, moved), "from" (where a moved
// place stood), "before", "after"}],
// "out_of_sight" ["GX/GY:N"], "forgotten" ["GX/GY:N"], "from_allies"
// [{"ally", "small_hexes", "great_hexes"}]}; a small hex's contents are
// {"terrain", "terrain_name", "owner", "place" ({"kind", "kind_name",
// "name"} or null), "mine", "walls", "roads", "rivers"}.
void ChangesJson(Json& j, const rules::MapChanges& c);

}  // namespace report
