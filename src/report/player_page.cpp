/*
 * Builds the player's page as one HTML text. PlayerPage joins the sections in reading order; when
 * there are both a picture and map cells it adds the JSON of PlayerPageData and the script. Hexes
 * are named in two ways: the markup carries positions in data-at attributes, while the JSON
 * carries indexes into the map's small hexes. Text from the report is escaped at the point where
 * it enters the markup, so a new section has to do that as well.
 */
#include "report/player_page.h"

#include <cctype>
#include <map>

#include "platform/markup_text.h"
#include "render/report_picture.h"
#include "report/base64.h"
#include "report/html_document.h"
#include "report/json.h"
#include "report/page_map.h"
#include "report/page_script.h"
#include "report/player_history.h"

namespace report {

using platform::Html;
using platform::HtmlCp437;

namespace {

// A table cell; label names its column where a narrow screen shows the
// rows as cards.
std::string Cell(const char* label, const std::string& html, bool number = false) {
  // html goes in as it is, so callers pass text that is already escaped; label must be free of
  // quotes, since it is put straight into the attribute. number picks the class that aligns the
  // cell right.
  return std::string(number ? "<td class=\"zahl\"" : "<td") + " data-label=\"" + label + "\">" +
         html + "</td>";
}

std::string OwnerText(char owner) {
  return model::IsEmpire(owner) ? std::string("Reich ") + owner : std::string("niemand");
}

// Only a row whose position lies on the map gets data-at, which the style sheet shows as
// clickable; callers test this with Hex >= 0.
std::string RowStart(const HexPosition& at, bool onMap) {
  return onMap ? "<tr data-at=\"" + PositionText(at) + "\">" : std::string("<tr>");
}

// In turn 12 a lastSeen of 12 gives "jetzt", 9 gives "Zug 9", and 0 or less, which names no turn,
// gives the dash.
std::string SeenText(int lastSeen, int turn) {
  if (lastSeen <= 0) return "–";
  return lastSeen == turn ? "jetzt" : "Zug " + std::to_string(lastSeen);
}

std::string Empty(const char* text) {
  return std::string("<p class=\"leer\">") + text + "</p>\n";
}

std::string Holdings(const PlayerReport& r) {
  std::string h = "<h2 id=\"besitz\">Besitz</h2>\n";
  if (r.Terrains.empty()) {
    h += Empty("Das Reich besitzt kein Kleinfeld.");
  } else {
    uint32_t total = 0;
    h += "<table id=\"gelaende\"><thead><tr><th>Gelände</th><th>Kleinfelder</th></tr></thead>"
         "<tbody>\n";
    for (const Holding& t : r.Terrains) {
      h += "<tr>" + Cell("Gelände", HtmlCp437(t.Name)) +
           Cell("Kleinfelder", std::to_string(t.Count), true) + "</tr>\n";
      total += t.Count;
    }
    h += "</tbody><tfoot><tr><th>zusammen</th>" + Cell("Kleinfelder", std::to_string(total), true) +
         "</tr></tfoot></table>\n";
  }
  if (!r.OwnPlaces.empty()) {
    h += "<table id=\"eigene-orte\"><thead><tr><th>Nr.</th><th>Art</th><th>Name</th>"
         "<th>Position</th></tr></thead><tbody>\n";
    for (const ShownPlace& p : r.OwnPlaces)
      h += RowStart(p.At, p.Hex >= 0) + Cell("Nr.", std::to_string(p.Number), true) +
           Cell("Art", HtmlCp437(p.Kind)) + Cell("Name", HtmlCp437(p.Name)) +
           Cell("Position", PositionText(p.At)) + "</tr>\n";
    h += "</tbody></table>\n";
  }
  if (!r.OwnMines.empty()) {
    h += "<table id=\"eigene-minen\"><thead><tr><th>Mine</th><th>Anzahl</th></tr></thead>"
         "<tbody>\n";
    for (const Holding& m : r.OwnMines)
      h += "<tr>" + Cell("Mine", HtmlCp437(m.Name)) +
           Cell("Anzahl", std::to_string(m.Count), true) + "</tr>\n";
    h += "</tbody></table>\n";
  }
  return h;
}

std::string Places(const PlayerReport& r) {
  std::string h = "<h2 id=\"orte\">Orte auf der Karte</h2>\n";
  if (r.Places.empty()) return h + Empty("Die Karte zeigt keinen Ort.");
  h += "<table id=\"orte-tabelle\"><thead><tr><th>Art</th><th>Name</th><th>Besitzer</th>"
       "<th>Position</th><th>zuletzt gesehen</th></tr></thead><tbody>\n";
  for (const ShownPlace& p : r.Places)
    h += RowStart(p.At, p.Hex >= 0) + Cell("Art", HtmlCp437(p.Kind)) +
         Cell("Name", HtmlCp437(p.Name)) + Cell("Besitzer", OwnerText(p.Owner)) +
         Cell("Position", PositionText(p.At)) +
         Cell("zuletzt gesehen", SeenText(p.LastSeen, r.Turn)) + "</tr>\n";
  return h + "</tbody></table>\n";
}

std::string Mines(const PlayerReport& r) {
  std::string h = "<h2 id=\"minen\">Minen auf der Karte</h2>\n";
  if (r.Mines.empty()) return h + Empty("Die Karte zeigt keine Mine.");
  h += "<table id=\"minen-tabelle\"><thead><tr><th>Mine</th><th>Besitzer</th><th>Position</th>"
       "<th>zuletzt gesehen</th></tr></thead><tbody>\n";
  for (const ShownMine& m : r.Mines)
    h += RowStart(m.At, m.Hex >= 0) + Cell("Mine", HtmlCp437(m.Kind)) +
         Cell("Besitzer", OwnerText(m.Owner)) + Cell("Position", PositionText(m.At)) +
         Cell("zuletzt gesehen", SeenText(m.LastSeen, r.Turn)) + "</tr>\n";
  return h + "</tbody></table>\n";
}

// A summary line with at most a few of the great hexes it lists: the
// change list below names them all.
std::string Shortened(std::string line) {
  constexpr int Shown = 6;
  // The last ": " starts the list, so a colon earlier in the line does no harm; a line without one
  // has nothing to cut and stays whole.
  const std::size_t list = line.rfind(": ");
  if (list == std::string::npos) return line;
  std::size_t at = list + 1;
  // at begins on the blank before the first entry, and each round moves it to the blank after one
  // more. With six entries the sixth search finds nothing and the line stays whole; with seven it
  // stops before the seventh, and the ellipsis takes over from there.
  for (int n = 0; n < Shown && at != std::string::npos; ++n) at = line.find(' ', at + 1);
  if (at != std::string::npos) line = line.substr(0, at) + " …";
  return line;
}

// The change list's own summary: its lines that are not items of a part
// (counts and great hexes), without the heading line; folded on a phone
// by the script, so that the map stays on the first screen.
std::string Summary(const PlayerReport& r) {
  if (r.FirstMap) return "<p id=\"kurz\">Dies ist die erste Karte des Reiches.</p>\n";
  std::string h =
      "<details id=\"kurz\" open><summary>Was sich seit der letzten Karte geändert "
      "hat</summary><ul>\n";
  // Starting at the first line break skips the heading; a text without a break leaves just the
  // closing link in the list.
  std::size_t start = r.ChangesText.find('\n');
  while (start != std::string::npos && start + 1 < r.ChangesText.size()) {
    const std::size_t end = r.ChangesText.find('\n', start + 1);
    std::string line =
        r.ChangesText.substr(start + 1, end == std::string::npos ? end : end - start - 1);
    // Moved on before the continue below, or a skipped line would be read again without end.
    start = end;
    if (line.empty() || line[0] == ' ') continue;
    if (line.back() == ':') line.pop_back();
    // Shortened has to see the plain text: after LinkedChanges it would count the blanks inside
    // the link tags and cut through them.
    h += "<li>" + LinkedChanges(Shortened(line)) + "</li>\n";
  }
  h += "<li><a href=\"#aenderungen\">alle Änderungen</a></li>\n";
  return h + "</ul></details>\n";
}

std::string Changes(const PlayerReport& r) {
  std::string h = "<h2 id=\"aenderungen\">Änderungen</h2>\n";
  if (r.FirstMap) return h + Empty("Dies ist die erste Karte des Reiches.");
  return h + "<div id=\"aenderungen-text\">" + LinkedChanges(r.ChangesText) + "</div>\n";
}

// The list of samples is sent empty and hidden, so without a script only the text shows.
std::string Legend() {
  return "<h2 id=\"legende\">Legende</h2>\n<ul id=\"muster\" hidden></ul>\n<ul>\n"
         "<li>Die Lineale am Rand der Karte tragen die Spalte <b>GX</b> und die Zeile <b>GY</b> "
         "jedes Großfeldes; seine 48 Kleinfelder sind Zeile für Zeile von links oben 1 bis 48 "
         "numeriert. Eine Position schreibt sich <b>GX/GY:N</b>, etwa 5/3:12.</li>\n"
         "<li>Der Buchstabe auf einem Kleinfeld ist sein Besitzer.</li>\n"
         "<li>Schraffiert über Schwarz: noch nicht erforscht.</li>\n"
         "<li>Ein schwarzer Punkt unter der oberen Spitze eines Kleinfeldes: die Karte zeigt "
         "es, wie es vor 1 oder 2 Zügen zuletzt gesehen wurde; zwei Punkte: vor 3 oder mehr "
         "Zügen. Ein hellvioletter Rand: so zeigt es die Karte eines Verbündeten.</li>\n"
         "<li>Ein türkiser Rahmen zeigt, was sich seit der letzten Karte geändert hat "
         "(„Änderungen zeigen“).</li>\n"
         "<li>Die Muster oben (ohne Skript: die Leiste unter dem Bild) zeigen jedes Gelände, "
         "jeden Ort, jede Mine, Wall, Straße und Fluß so, wie die Karte sie zeichnet.</li>\n"
         "<li>Die Welt ist rund: wer über einen Rand hinauszieht, kommt am anderen wieder "
         "herein. Die Karte ist so verschoben, daß das Erforschte zusammenhängt; „Messen“ "
         "zählt den kürzesten Weg rund um die Welt.</li>\n"
         "</ul>\n";
}

// Two maps are sent, the PNG in #rahmen and a canvas in #ansicht. Canvas, tools and details panel
// are marked hidden, so where no script runs the reader still has the picture in a scrolling
// frame. The style sheet addresses these parts by id.
std::string MapSection(const PlayerReport& r, std::span<const uint8_t> png,
                       const std::string& title) {
  std::string b = "<section id=\"kartenteil\">\n";
  // The span treffer must stay without even a blank inside, since the style sheet hides it by
  // :empty.
  b += "<div id=\"werkzeuge\" hidden>"
       "<button type=\"button\" id=\"kleiner\" title=\"verkleinern\" aria-label=\"verkleinern\">"
       "−</button>"
       "<button type=\"button\" id=\"groesser\" title=\"vergrößern\" aria-label=\"vergrößern\">"
       "+</button>"
       "<button type=\"button\" id=\"eins\" title=\"Originalgröße\">1:1</button>"
       "<button type=\"button\" id=\"ganz\" title=\"die ganze Karte\">ganz</button>"
       "<button type=\"button\" id=\"heimat\" title=\"das eigene Land\">Reich</button>"
       "<button type=\"button\" id=\"messen\" aria-pressed=\"false\" "
       "title=\"zwei Klicks messen die Entfernung\">Messen</button>"
       "<label class=\"schalter\"><input type=\"checkbox\" id=\"zeige-aenderungen\" checked> "
       "Änderungen zeigen</label>"
       "<span class=\"suche\"><input type=\"search\" id=\"suche\" placeholder=\"Ort suchen\" "
       "aria-label=\"Ort nach Name oder Nummer suchen\" autocomplete=\"off\">"
       "<span id=\"treffer\" role=\"listbox\"></span></span></div>\n";
  b += "<div id=\"karte-und-feld\">\n<div id=\"rahmen\"><img id=\"bild\" width=\"" +
       std::to_string(r.Picture.Width) + "\" height=\"" + std::to_string(r.Picture.Height) +
       "\" alt=\"" + Html(title) + "\" src=\"data:image/png;base64,";
  b += Base64(png);
  b += "\"></div>\n";
  b += "<div id=\"ansicht\" hidden><canvas id=\"leinwand\" tabindex=\"0\" "
       "aria-label=\"Karte: ziehen verschiebt, Rad oder Finger zoomen, Pfeiltasten "
       "verschieben, + und - zoomen\"></canvas></div>\n";
  b += "<aside id=\"feld\" aria-live=\"polite\" hidden><button type=\"button\" id=\"feld-zu\" "
       "aria-label=\"schließen\">×</button><div id=\"feld-inhalt\"><span class=\"leer\">Ein "
       "Klick auf ein Kleinfeld zeigt es genau.</span></div></aside>\n";
  return b + "</div>\n</section>\n";
}

void Names(Json& j, const char* key, const std::map<int, std::string>& names) {
  j.Key(key).BeginObject();
  for (const auto& [code, name] : names) j.Key(std::to_string(code)).Cp437(name);
  j.EndObject();
}

bool IsDigit(char c) {
  // isdigit is undefined for negative values, which bytes above 127 become where char is signed;
  // hence the cast.
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

// Gives plain text such as "Name – Zug 12 – Reich A" and leaves escaping to its users; a turn of
// zero or less drops the middle part.
std::string ReportTitle(const std::string& game, int turn, char kennung) {
  std::string title = game;
  if (turn > 0) title += " – Zug " + std::to_string(turn);
  return title + " – Reich " + std::string(1, kennung);
}

std::string LinkedChanges(const std::string& text) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    // A position: digits "/" digits, then ":" digits or not, not inside a
    // longer run of digits.
    std::size_t k = i;
    // After a run of digits that turns out to be no position, its later digits come by one at a
    // time; the look back keeps them from starting one in the middle.
    const bool start = IsDigit(text[i]) && (i == 0 || !IsDigit(text[i - 1]));
    while (start && k < text.size() && IsDigit(text[k])) ++k;
    if (start && k + 1 < text.size() && text[k] == '/' && IsDigit(text[k + 1])) {
      std::size_t e = k + 1;
      while (e < text.size() && IsDigit(text[e])) ++e;
      // The colon belongs to the link only with a digit behind it: "5/3:12." links 5/3:12, while
      // "5/3: " links 5/3 and leaves the colon as text.
      if (e + 1 < text.size() && text[e] == ':' && IsDigit(text[e + 1])) {
        ++e;
        while (e < text.size() && IsDigit(text[e])) ++e;
      }
      const std::string at = text.substr(i, e - i);
      out += "<a class=\"ort\" href=\"#karte\" data-at=\"" + at + "\">" + at + "</a>";
      i = e;
      continue;
    }
    if (text[i] == '\n') {
      out += "<br>\n";
    } else {
      out += Html(text.substr(i, 1));
    }
    ++i;
  }
  return out;
}

std::string PlayerPageData(const PlayerReport& r, const render::MapVectors& map) {
  Json j;
  j.BeginObject();
  j.Key("kennung").String(std::string(1, r.Kennung)).Key("turn").Number(r.Turn);
  j.Key("world").BeginArray().Number(r.MapXSize).Number(r.MapYSize).EndArray();
  const render::ReportLayout l = render::ReportPictureLayout(r.Picture.Frame, r.Picture.HexSize);
  j.Key("picture").BeginObject().Key("map_left").Number(l.MapLeft).Key("map_top").Number(l.MapTop);
  j.EndObject();
  j.Key("map").BeginObject();
  WriteMapVectors(j, map);
  j.EndObject();
  // Where each great hex stands among the map's cells.
  std::map<std::pair<int, int>, int> cellOf;
  for (std::size_t c = 0; c < map.Cells.size(); ++c)
    cellOf.emplace(std::pair{map.Cells[c].GX, map.Cells[c].GY}, static_cast<int>(c));
  // The index is the cell's place times SmallHexes, plus N less one because N counts from 1: with
  // 48 to a cell, N 12 in cell 2 is 2 * 48 + 11 = 107. A great hex that is not among the cells
  // gives -1.
  auto indexOf = [&](const HexPosition& at) {
    const auto c = cellOf.find({at.GX, at.GY});
    return c == cellOf.end() ? -1 : c->second * model::SmallHexes + at.N - 1;
  };
  // One entry per small hex in the order of indexOf; 0 stays where the report has no entry. This
  // relies on map.Hexes holding SmallHexes entries for each cell.
  std::vector<int> seen(map.Hexes.size(), 0);
  std::map<int, std::string> terrains, mines;
  for (const ShownHex& h : r.Hexes) {
    terrains.emplace(h.Feld.Terrain, TerrainName(h.Feld.Terrain));
    const int i = indexOf(h.At);
    if (i >= 0) seen[static_cast<std::size_t>(i)] = h.LastSeen;
  }
  j.Key("seen");
  WriteRuns(j, seen);
  // Codes repeat from mine to mine; emplace keeps one name for each, so the page gets just the
  // kinds its map shows.
  for (const ShownMine& m : r.Mines) mines.emplace(m.Code, m.Kind);
  Names(j, "terrains", terrains);
  Names(j, "mine_kinds", mines);
  j.Key("waste_mark").Number(model::WasteMark);
  // A place off the map stays in the list with index -1, as its name is still of use; changed
  // hexes off the map are dropped below, as an index is all they have.
  j.Key("places").BeginArray();
  for (const ShownPlace& p : r.Places) {
    j.BeginArray().Number(indexOf(p.At)).Number(p.Number).Cp437(p.Kind).Cp437(p.Name);
    j.String(model::IsEmpire(p.Owner) ? std::string(1, p.Owner) : "").EndArray();
  }
  j.EndArray();
  j.Key("legend").BeginArray();
  for (const render::LegendEntry& e : render::DescribeLegend()) {
    j.BeginArray().Cp437(e.Name).BeginArray();
    for (const render::VectorShape& s : e.Shapes)
      j.BeginArray().String(s.Path).Number(s.Fill).Number(s.Stroke).Number(s.Width).EndArray();
    j.EndArray().EndArray();
  }
  j.EndArray();
  j.Key("changed").BeginArray();
  for (const HexPosition& at : r.Changed)
    if (const int i = indexOf(at); i >= 0) j.Number(i);
  j.EndArray();
  j.EndObject();
  return j.Text();
}

std::string PlayerPage(const PlayerReport& r, std::span<const uint8_t> png,
                       const render::MapVectors& map) {
  const std::string title = ReportTitle(r.Game, r.Turn, r.Kennung);
  const std::size_t all = static_cast<std::size_t>(r.MapXSize) * r.MapYSize * model::SmallHexes;
  // Map section, page data and script come together or not at all, since the data and script serve
  // the elements that MapSection writes.
  const bool drawn = !png.empty() && !map.Cells.empty();
  std::string b;
  // An estimate that spares regrowing: Base64 makes 4 characters of 3 bytes, so a PNG of 300000
  // bytes takes 400000. Being off costs only time.
  b.reserve(png.size() * 4 / 3 + map.Hexes.size() * 3 + 65536);
  b += "<header>\n<h1>" + Html(title) + "</h1>\n";
  b += "<p class=\"kopf\">Welt " + std::to_string(r.MapXSize) + " × " + std::to_string(r.MapYSize) +
       " Großfelder · erforscht " + std::to_string(r.Explored) + " von " + std::to_string(all) +
       " Kleinfeldern</p>\n";
  b += Summary(r) + "</header>\n";
  // Written with or without a picture, because the position links of LinkedChanges lead to #karte.
  b += "<h2 id=\"karte\">Karte</h2>\n";
  b += drawn ? MapSection(r, png, title) : Empty("Diesem Zug liegt kein Bild bei.");
  b += Holdings(r);
  b += HistorySection(r.Kennung, r.History);
  b += Places(r);
  b += Mines(r);
  b += Changes(r);
  b += Legend();
  // A script element of this type is a data block, which the browser keeps in the page but does
  // not run.
  if (drawn)
    b += "<script type=\"application/json\" id=\"daten\">" + PlayerPageData(r, map) + "</script>\n";
  return HtmlDocument({title, b, drawn ? std::string(PlayerPageScript()) : std::string()});
}

}  // namespace report
