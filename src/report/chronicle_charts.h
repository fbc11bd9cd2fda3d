#pragma once
// The chronicle's charts as inline SVG: a line per empire over the turns,
// and the land's shares stacked.  Each empire's series is a group
// class="reihe" with data-empire and data-values (one figure per turn of
// the chart, empty where the turn does not list it), so that a reader can
// take the figures from the chart as well.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace report {

struct ChartSeries {
  char Kennung = ' ';
  std::vector<std::optional<int64_t>> Values;  // per turn of the chart
};

// Turns are the x values (at their numbers, so that a missing turn leaves
// its gap); id names the svg element, title its caption.
std::string LineChart(const std::string& id, const std::string& title,
                      const std::vector<int>& turns, const std::vector<ChartSeries>& series);

// Each empire's share of the land per turn, stacked from the bottom in the
// order of series; land holds each turn's small hexes of land.
std::string ShareChart(const std::string& id, const std::string& title,
                       const std::vector<int>& turns, const std::vector<ChartSeries>& series,
                       const std::vector<int64_t>& land);

// "#rrggbb" of an empire's political colour.
std::string EmpireColourText(char kennung);

}  // namespace report
