#pragma once
// The statistics of empires as CSV and as JSON with English names, in UTF-8.

#include <string>
#include <vector>

#include "model/world.h"
#include "rules/empire_stats.h"

namespace app::commands {

// A header row, then one row of counts per empire.
std::string StatsCsv(const model::World& w, const std::vector<rules::EmpireStats>& all);
// An array of one object per empire, with the lists of places and mines.
std::string StatsJson(const model::World& w, const std::vector<rules::EmpireStats>& all);

}  // namespace app::commands
