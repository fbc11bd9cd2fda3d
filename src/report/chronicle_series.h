#pragma once
// The chronicle's figures as series: per empire its small hexes, explored
// small hexes and places over the turns, the land of each turn, and the
// same as CSV and JSON for the game master's own tools.

#include <cstdint>
#include <string>
#include <vector>

#include "report/chronicle_charts.h"
#include "report/chronicle_data.h"
#include "report/chronicle_events.h"

namespace report {

struct ChronicleSeries {
  std::vector<int> Turns;
  std::vector<ChartSeries> SmallHexes, Explored, Places;  // per empire, A..Z
  // The small hexes of land per turn: from its map, else from the nearest
  // turn before with one, else the small hexes the empires hold.
  std::vector<int64_t> Land;
};

ChronicleSeries SeriesOf(const ChronicleData& data);

// "turn,empire,small_hexes,explored,places", a row per turn and empire the
// turn lists.
std::string ChronicleCsv(const ChronicleData& data);

// {"turns", "missing", "empires" [{"empire", "small_hexes", "explored",
// "places"}] (null where a turn does not list the empire), "land", "events"
// [{"turn", "events" [{"event": "appeared" | "vanished" | "place_taken" |
// "gain" | "loss", "empire", and "place", "at", "from" or "small_hexes"}]}]}
std::string ChronicleJson(const ChronicleData& data,
                          const std::vector<std::vector<ChronicleEvent>>& events);

}  // namespace report
