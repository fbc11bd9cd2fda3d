#pragma once
// The differences of two maps as the diff command and the edit log write
// them: one line each, or JSON.

#include <string>
#include <vector>

#include "rules/map_diff.h"

namespace app::commands {

// "GX/GY:N PART: OLD -> NEW"; a side's part as "wall 0 (SW)", a place
// record's as "place 12 name".
std::string DifferenceLine(const rules::Difference& d);

// {"old": OLD, "new": NEW, "equal": bool, "differences": [{"position",
// "part", "side" (walls, roads, rivers), "place" (the record's parts),
// "old", "new"}, ...]}.
std::string DifferencesJson(const std::string& oldName, const std::string& newName,
                            const std::vector<rules::Difference>& d);

}  // namespace app::commands
