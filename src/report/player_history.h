#pragma once
// The player's own figures over the turns: his small hexes and explored
// small hexes, carried from each L.json into the next ("history" [{"turn",
// "small_hexes", "explored"}], oldest first) and drawn on his page.  Only
// his own figures, nothing of other empires.

#include <string>
#include <string_view>
#include <vector>

#include "report/json.h"
#include "rules/game_turn.h"

namespace report {

// The figures last turn's L.json gives, oldest first and each turn once:
// its "history", or for a report older than the history its own figures.
// Nothing for a text that is not such a report.
std::vector<rules::FiguresAt> PastFigures(std::string_view lastJson);

// The member "history".
void HistoryJson(Json& j, const std::vector<rules::FiguresAt>& history);

// The page's section: a chart of each figure over the turns.
std::string HistorySection(char kennung, const std::vector<rules::FiguresAt>& history);

}  // namespace report
