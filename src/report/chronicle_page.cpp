/*
 * Builds the chronicle page as German HTML text. ChroniclePage makes the series once with SeriesOf
 * and appends the parts in reading order: title, warning, notes, empire table, slider bar, a
 * section per turn and the charts; HtmlDocument then wraps the result. Turns are addressed by
 * their index in data.Turns, which must also be the index into maps and events. The title and the
 * event lines are escaped as they enter the body, while the section helpers return finished
 * markup.
 */
#include "report/chronicle_page.h"

#include "platform/markup_text.h"
#include "report/base64.h"
#include "report/chronicle_charts.h"
#include "report/chronicle_script.h"
#include "report/chronicle_series.h"
#include "report/html_document.h"

namespace report {

namespace {

// Joins the numbers as German prose: 3, 5, 9 gives "3, 5 und 9", two numbers take only " und ",
// and a single one stands alone.
std::string Turns(const std::vector<int>& turns) {
  std::string text;
  for (std::size_t i = 0; i < turns.size(); ++i)
    text += (i == 0 ? "" : i + 1 == turns.size() ? " und " : ", ") + std::to_string(turns[i]);
  return text;
}

std::string Letter(char k) {
  return std::string(1, k);
}

std::string SmallHexes(int64_t n) {
  return std::to_string(n) + (n == 1 ? " Kleinfeld" : " Kleinfelder");
}

// The notes above the maps: which turns are missing and which keep no map.
std::string Notes(const ChronicleData& data) {
  std::string b;
  if (!data.Missing.empty())
    b += "<p class=\"hinweis\">" +
         std::string(data.Missing.size() == 1 ? "Es fehlt Zug " : "Es fehlen die Züge ") +
         Turns(data.Missing) + ": kein Ordner dafür angegeben.</p>\n";
  std::vector<int> without;
  for (const TurnRecord& t : data.Turns)
    if (!t.Map) without.push_back(t.Turn);
  if (!without.empty())
    b += "<p class=\"hinweis\">Ohne Karte: " + std::string(without.size() == 1 ? "Zug " : "Züge ") +
         Turns(without) +
         " (der Ordner ist älter als die Chronik und hat keine political.json); ihre Zahlen "
         "sind da.</p>\n";
  return b;
}

std::string Turn(const ChronicleData& data, std::size_t i, const ChronicleMap& map,
                 const std::vector<ChronicleEvent>& events) {
  const TurnRecord& t = data.Turns[i];
  const std::string n = std::to_string(t.Turn);
  std::string b = "<section class=\"zug\" id=\"zug-" + n + "\" data-turn=\"" + n + "\"><h3>Zug " +
                  n + "</h3>\n";
  // An empty Png decides for the placeholder; a picture is embedded as base64, so the page needs
  // no file beside it.
  if (!map.Png.empty())
    b += "<img class=\"karte\" width=\"" + std::to_string(map.Width) + "\" height=\"" +
         std::to_string(map.Height) + "\" alt=\"Die Besitzer in Zug " + n +
         "\" src=\"data:image/png;base64," + Base64(map.Png) + "\">\n";
  else
    b += "<p class=\"leer\">Keine Karte: dieser Ordner hat keine political.json.</p>\n";
  // Events compare with the previous turn listed, not the previous number: turn 7 after turn 5
  // gets the line naming turn 5.
  if (i > 0 && data.Turns[i - 1].Turn + 1 != t.Turn)
    b += "<p class=\"hinweis\">Verglichen mit Zug " + std::to_string(data.Turns[i - 1].Turn) +
         ".</p>\n";
  if (i == 0) {
    b += "<p class=\"leer\">Der erste Zug der Chronik.</p>\n";
  } else if (events.empty()) {
    b += "<p class=\"leer\">Nichts hat sich geändert.</p>\n";
  } else {
    b += "<ul class=\"ereignisse\">\n";
    // EventText returns plain text with place names in it, so it must be escaped here.
    for (const ChronicleEvent& e : events) b += "<li>" + platform::Html(EventText(e)) + "</li>\n";
    b += "</ul>\n";
  }
  return b + "</section>\n";
}

// Each empire's figures in the last turn, and the turns from its first to
// its last; "–" where the last turn does not list it.
std::string EmpireTable(const ChronicleSeries& s) {
  std::string b =
      "<table id=\"reiche\"><thead><tr><th>Reich</th><th>Farbe</th><th>Kleinfelder</th>"
      "<th>erforscht</th><th>Orte</th><th>Züge</th></tr></thead><tbody>\n";
  // A series has one entry per turn, so its last entry belongs to the last turn; a listed 0 prints
  // as 0, only an absent figure as a dash.
  auto last = [](const ChartSeries& r) {
    return !r.Values.empty() && r.Values.back()
               ? "<td class=\"zahl\">" + std::to_string(*r.Values.back()) + "</td>"
               : std::string("<td class=\"leer\">–</td>");
  };
  for (std::size_t i = 0; i < s.SmallHexes.size(); ++i) {
    const ChartSeries& r = s.SmallHexes[i];
    // Narrows to the turns from the first to the last figure: with none, 4, none, 6, none over
    // turns 1 to 5 this leaves first 1 and end 4, printed as 2–4. Gaps inside the span do not
    // show. SeriesOf makes a series only for a letter some turn lists, so at least one figure
    // exists and both indices stay in range.
    std::size_t first = 0, end = r.Values.size();
    while (first < end && !r.Values[first]) ++first;
    while (end > first && !r.Values[end - 1]) --end;
    const std::string span =
        first + 1 == end ? std::to_string(s.Turns[first])
                         : std::to_string(s.Turns[first]) + "–" + std::to_string(s.Turns[end - 1]);
    b += "<tr><td>" + Letter(r.Kennung) +
         "</td><td><svg width=\"28\" height=\"14\" aria-hidden=\"true\"><rect width=\"28\" "
         "height=\"14\" fill=\"" +
         EmpireColourText(r.Kennung) + "\" stroke=\"#666\"/></svg></td>" + last(r) +
         last(s.Explored[i]) + last(s.Places[i]) + "<td>" + span + "</td></tr>\n";
  }
  return b + "</tbody></table>\n";
}

}  // namespace

std::string EventText(const ChronicleEvent& e) {
  const std::string k = Letter(e.Empire);
  switch (e.What) {
    case ChronicleEvent::Appeared:
      return "Reich " + k + " erscheint.";
    case ChronicleEvent::Vanished:
      return "Reich " + k + " verschwindet.";
    case ChronicleEvent::PlaceTaken:
      return e.Place + " (" + e.At + ") geht an " + k + ", vorher " +
             (e.From == ' ' ? std::string("niemandes") : Letter(e.From)) + ".";
    case ChronicleEvent::Gain:
      return k + " gewinnt " + SmallHexes(e.Amount) + ".";
    case ChronicleEvent::Loss:
      return k + " verliert " + SmallHexes(e.Amount) + ".";
  }
  // Reached only with a value outside the enum; the switch has no default, which lets compilers
  // point out a kind without a case.
  return {};
}

std::string ChroniclePage(const std::string& game, const ChronicleData& data,
                          const std::vector<ChronicleMap>& maps,
                          const std::vector<std::vector<ChronicleEvent>>& events) {
  const ChronicleSeries s = SeriesOf(data);
  std::string title = game + " – Chronik";
  if (!s.Turns.empty())
    title += s.Turns.size() == 1 ? ", Zug " + std::to_string(s.Turns.front())
                                 : ", Züge " + std::to_string(s.Turns.front()) + " bis " +
                                       std::to_string(s.Turns.back());
  std::string b = "<h1>" + platform::Html(title) + "</h1>\n";
  b += "<p class=\"kopf\"><b>Für die Spielleitung:</b> die Chronik zeigt die Besitzer der ganzen "
       "Welt; wer sie weitergibt, verrät, was die Spieler nicht gesehen haben.</p>\n";
  b += Notes(data);
  b += "<h2>Die Reiche im letzten Zug</h2>\n" + EmpireTable(s);
  // The range runs over indices, not turn numbers, and starts at the last turn. The empty check
  // keeps size() - 1 from wrapping around at zero. The bar is hidden until the script shows it, so
  // without scripting no dead controls appear.
  b += "<h2>Zug für Zug</h2>\n<div id=\"regler-leiste\" hidden><button type=\"button\" "
       "id=\"zurueck\" aria-label=\"Zug zurück\">◀</button><input type=\"range\" id=\"regler\" "
       "min=\"0\" max=\"" +
       std::to_string(data.Turns.empty() ? 0 : data.Turns.size() - 1) + "\" value=\"" +
       std::to_string(data.Turns.empty() ? 0 : data.Turns.size() - 1) +
       "\" aria-label=\"Zug\"><button type=\"button\" id=\"vor\" aria-label=\"Zug vor\">▶</button> "
       "<output id=\"zug-name\"></output> <span class=\"leer\">(Tasten ← und →, Pos1, "
       "Ende)</span></div>\n<div id=\"zuege\">\n";
  for (std::size_t i = 0; i < data.Turns.size(); ++i) b += Turn(data, i, maps[i], events[i]);
  b += "</div>\n<h2>Über die Züge</h2>\n";
  b += LineChart("kleinfelder", "Kleinfelder je Reich", s.Turns, s.SmallHexes);
  b += ShareChart("anteil", "Anteil am Land (gestapelt)", s.Turns, s.SmallHexes, s.Land);
  b += LineChart("erforscht", "Erforschte Kleinfelder je Reich", s.Turns, s.Explored);
  b += LineChart("orte", "Orte je Reich", s.Turns, s.Places);
  // The title goes in unescaped, since HtmlDocument escapes it itself; the body is passed as
  // finished markup.
  return HtmlDocument({title, b, std::string(ChronicleScript())});
}

}  // namespace report
