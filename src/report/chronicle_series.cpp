/*
 * Reshapes the turn records for the charts and for export. SeriesOf turns them round, from empires
 * per turn to turns per empire, and fills absent entries so that every series is as long as Turns.
 * ChronicleJson writes those series together with the events, while ChronicleCsv goes straight
 * over the records and so has no rows for empires a turn does not list.
 */
#include "report/chronicle_series.h"

#include <algorithm>
#include <array>

#include "report/json.h"

namespace report {

namespace {

// Counts '.' and the letters A to Z as land and leaves out every other mark.
int64_t LandOf(const PoliticalState& m) {
  return std::count_if(m.Owners.begin(), m.Owners.end(),
                       [](char c) { return c == '.' || (c >= 'A' && c <= 'Z'); });
}

void Numbers(Json& j, const ChartSeries& s) {
  j.BeginArray();
  // An absent figure becomes null instead of being skipped, so positions still match the turns
  // array.
  for (const auto& v : s.Values) v ? j.Number(*v) : j.Null();
  j.EndArray();
}

const char* EventName(ChronicleEvent::Kind k) {
  switch (k) {
    case ChronicleEvent::Appeared:
      return "appeared";
    case ChronicleEvent::Vanished:
      return "vanished";
    case ChronicleEvent::PlaceTaken:
      return "place_taken";
    case ChronicleEvent::Gain:
      return "gain";
    case ChronicleEvent::Loss:
      return "loss";
  }
  return "";
}

}  // namespace

ChronicleSeries SeriesOf(const ChronicleData& data) {
  ChronicleSeries s;
  // A first pass over all turns finds the letters, so an empire listed in only one turn still gets
  // a full-length series.
  std::array<bool, 26> listed{};
  for (const TurnRecord& t : data.Turns) {
    s.Turns.push_back(t.Turn);
    for (const EmpireFigures& e : t.Empires) listed[e.Kennung - 'A'] = true;
  }
  std::optional<int64_t> land;
  for (const TurnRecord& t : data.Turns) {
    // The count stays set for later turns without a map. With a map of 500 land hexes in only the
    // second of three turns, the first turn takes the sum held, the second and third 500.
    if (t.Map) land = LandOf(*t.Map);
    int64_t held = 0;
    for (const EmpireFigures& e : t.Empires) held += e.SmallHexes;
    s.Land.push_back(land.value_or(held));
  }
  for (int i = 0; i < 26; ++i) {
    if (!listed[i]) continue;
    const char k = static_cast<char>('A' + i);
    ChartSeries hexes{k, {}}, explored{k, {}}, places{k, {}};
    for (const TurnRecord& t : data.Turns) {
      const auto e = std::find_if(t.Empires.begin(), t.Empires.end(),
                                  [k](const EmpireFigures& f) { return f.Kennung == k; });
      // Unlisted is kept apart from a listed 0: the first leaves a gap, the second is a figure.
      const bool here = e != t.Empires.end();
      hexes.Values.push_back(here ? std::optional(e->SmallHexes) : std::nullopt);
      explored.Values.push_back(here ? std::optional(e->Explored) : std::nullopt);
      places.Values.push_back(here ? std::optional(e->Places) : std::nullopt);
    }
    s.SmallHexes.push_back(std::move(hexes));
    s.Explored.push_back(std::move(explored));
    s.Places.push_back(std::move(places));
  }
  return s;
}

std::string ChronicleCsv(const ChronicleData& data) {
  std::string csv = "turn,empire,small_hexes,explored,places\n";
  for (const TurnRecord& t : data.Turns) {
    // Sorts a copy, since data is const and its lists keep the summary's order.
    std::vector<EmpireFigures> empires = t.Empires;
    std::stable_sort(empires.begin(), empires.end(),
                     [](const auto& a, const auto& b) { return a.Kennung < b.Kennung; });
    for (const EmpireFigures& e : empires)
      csv += std::to_string(t.Turn) + "," + e.Kennung + "," + std::to_string(e.SmallHexes) + "," +
             std::to_string(e.Explored) + "," + std::to_string(e.Places) + "\n";
  }
  return csv;
}

std::string ChronicleJson(const ChronicleData& data,
                          const std::vector<std::vector<ChronicleEvent>>& events) {
  const ChronicleSeries s = SeriesOf(data);
  Json j;
  j.BeginObject().Key("turns").BeginArray();
  for (int t : s.Turns) j.Number(t);
  j.EndArray().Key("missing").BeginArray();
  for (int t : data.Missing) j.Number(t);
  j.EndArray().Key("empires").BeginArray();
  for (std::size_t i = 0; i < s.SmallHexes.size(); ++i) {
    j.BeginObject().Key("empire").String(std::string(1, s.SmallHexes[i].Kennung));
    // The comma operator fixes the order: the key must be written before its array.
    j.Key("small_hexes"), Numbers(j, s.SmallHexes[i]);
    j.Key("explored"), Numbers(j, s.Explored[i]);
    j.Key("places"), Numbers(j, s.Places[i]);
    j.EndObject();
  }
  j.EndArray().Key("land").BeginArray();
  for (int64_t n : s.Land) j.Number(n);
  j.EndArray().Key("events").BeginArray();
  for (std::size_t t = 0; t < data.Turns.size(); ++t) {
    j.BeginObject().Key("turn").Number(data.Turns[t].Turn).Key("events").BeginArray();
    for (const ChronicleEvent& e : events[t]) {
      j.BeginObject().Key("event").String(EventName(e.What));
      j.Key("empire").String(std::string(1, e.Empire));
      if (e.What == ChronicleEvent::PlaceTaken) {
        j.Key("place").String(e.Place).Key("at").String(e.At).Key("from");
        e.From == ' ' ? j.Null() : j.String(std::string(1, e.From));
      } else if (e.What == ChronicleEvent::Gain || e.What == ChronicleEvent::Loss) {
        // Only gains and losses carry an amount; appeared and vanished end with the empire.
        j.Key("small_hexes").Number(e.Amount);
      }
      j.EndObject();
    }
    j.EndArray().EndObject();
  }
  j.EndArray().EndObject();
  return j.Text() + "\n";
}

}  // namespace report
