/*
 * Carries two figures of a player, small hexes owned and explored, from one turn's report to the
 * next and draws them. PastFigures reads them from the previous report's JSON, HistoryJson writes
 * such a list under the same member names, and HistorySection turns it into two line charts. A
 * name changed in the writer must change in the reader too, or the next turn finds no history.
 */
#include "report/player_history.h"

#include <algorithm>

#include "report/chronicle_charts.h"
#include "report/json_reader.h"

namespace report {

namespace {

// A missing member, a value that Integer() does not give as a number and a negative one all end as
// nullopt, so callers need a single test.
std::optional<std::size_t> Count(const JsonValue* v) {
  const auto n = v ? v->Integer() : std::nullopt;
  if (!n || *n < 0) return std::nullopt;
  return static_cast<std::size_t>(*n);
}

// An older report's own figures: its turn, explored and holdings.
std::optional<rules::FiguresAt> OwnFigures(const JsonValue& report) {
  const auto turn = Count(report.Find("turn"));
  const auto explored = Count(report.Find("explored"));
  const JsonValue* holdings = report.Find("holdings");
  const JsonValue* terrains = holdings ? holdings->Find("terrains") : nullptr;
  if (!turn || *turn < 1 || *turn > 65535 || !explored || !terrains) return std::nullopt;
  // The holdings give a count per terrain; their sum is the number of small hexes owned, e.g.
  // counts of 4, 7 and 2 make 13.
  std::size_t hexes = 0;
  for (const JsonValue& t : terrains->Items()) {
    const auto n = Count(t.Find("count"));
    if (!n) return std::nullopt;
    hexes += *n;
  }
  return rules::FiguresAt{static_cast<uint16_t>(*turn), hexes, *explored};
}

}  // namespace

std::vector<rules::FiguresAt> PastFigures(std::string_view lastJson) {
  std::string why;
  const std::optional<JsonValue> report = ParseJson(lastJson, why);
  if (!report) return {};
  std::vector<rules::FiguresAt> past;
  if (const JsonValue* history = report->Find("history")) {
    for (const JsonValue& h : history->Items()) {
      const auto t = Count(h.Find("turn"));
      const auto hexes = Count(h.Find("small_hexes"));
      const auto explored = Count(h.Find("explored"));
      // One damaged entry drops the whole history, not just its own turn.
      if (!t || !hexes || !explored) return {};
      // Capped before the cast, as 65536 would otherwise wrap to turn 0.
      past.push_back({static_cast<uint16_t>(std::min<std::size_t>(*t, 65535)), *hexes, *explored});
    }
  } else if (const auto own = OwnFigures(*report)) {
    past.push_back(*own);
  }
  // Oldest first, each turn once.
  std::stable_sort(past.begin(), past.end(),
                   [](const auto& a, const auto& b) { return a.Turn < b.Turn; });
  // unique removes only neighbours, so it needs the sort; as that is stable, the entry read first
  // wins: turns 7, 5, 7 become 5, 7.
  past.erase(std::unique(past.begin(), past.end(),
                         [](const auto& a, const auto& b) { return a.Turn == b.Turn; }),
             past.end());
  std::erase_if(past, [](const rules::FiguresAt& f) { return f.Turn == 0; });
  return past;
}

void HistoryJson(Json& j, const std::vector<rules::FiguresAt>& history) {
  j.Key("history").BeginArray();
  for (const rules::FiguresAt& f : history)
    j.BeginObject()
        .Key("turn")
        .Number(f.Turn)
        .Key("small_hexes")
        .Number(static_cast<int64_t>(f.SmallHexes))
        .Key("explored")
        .Number(static_cast<int64_t>(f.Explored))
        .EndObject();
  j.EndArray();
}

std::string HistorySection(char kennung, const std::vector<rules::FiguresAt>& history) {
  std::vector<int> turns;
  ChartSeries hexes{kennung, {}}, explored{kennung, {}};
  for (const rules::FiguresAt& f : history) {
    turns.push_back(f.Turn);
    hexes.Values.push_back(static_cast<int64_t>(f.SmallHexes));
    explored.Values.push_back(static_cast<int64_t>(f.Explored));
  }
  std::string b = "<h2 id=\"verlauf\">Verlauf</h2>\n";
  // A line needs two points, so a single turn gets the note instead.
  if (history.size() < 2) return b + "<p class=\"leer\">Der Verlauf beginnt mit diesem Zug.</p>\n";
  return b + "<div class=\"verlauf\">" +
         LineChart("verlauf-kleinfelder", "Eigene Kleinfelder", turns, {hexes}) +
         LineChart("verlauf-erforscht", "Erforschte Kleinfelder", turns, {explored}) + "</div>\n";
}

}  // namespace report
