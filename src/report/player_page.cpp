#include "report/player_page.h"

#include "platform/markup_text.h"
#include "report/base64.h"
#include "report/html_document.h"
#include "report/page_style.h"

namespace report {

using platform::Html;
using platform::HtmlCp437;

namespace {

std::string Cell(const std::string& html, bool number = false) {
  return (number ? "<td class=\"zahl\">" : "<td>") + html + "</td>";
}

std::string OwnerText(char owner) {
  return model::IsEmpire(owner) ? std::string("Reich ") + owner : std::string("niemand");
}

std::string RowStart(int hex) {
  return hex >= 0 ? "<tr data-hex=\"" + std::to_string(hex) + "\">" : std::string("<tr>");
}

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
      h += "<tr>" + Cell(HtmlCp437(t.Name)) + Cell(std::to_string(t.Count), true) + "</tr>\n";
      total += t.Count;
    }
    h += "</tbody><tfoot><tr><th>zusammen</th>" + Cell(std::to_string(total), true) +
         "</tr></tfoot></table>\n";
  }
  if (!r.OwnPlaces.empty()) {
    h += "<table id=\"eigene-orte\"><thead><tr><th>Nr.</th><th>Art</th><th>Name</th>"
         "<th>Position</th></tr></thead><tbody>\n";
    for (const ShownPlace& p : r.OwnPlaces)
      h += RowStart(p.Hex) + Cell(std::to_string(p.Number), true) + Cell(HtmlCp437(p.Kind)) +
           Cell(HtmlCp437(p.Name)) + Cell(PositionText(p.At)) + "</tr>\n";
    h += "</tbody></table>\n";
  }
  if (!r.OwnMines.empty()) {
    h += "<table id=\"eigene-minen\"><thead><tr><th>Mine</th><th>Anzahl</th></tr></thead>"
         "<tbody>\n";
    for (const Holding& m : r.OwnMines)
      h += "<tr>" + Cell(HtmlCp437(m.Name)) + Cell(std::to_string(m.Count), true) + "</tr>\n";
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
    h += RowStart(p.Hex) + Cell(HtmlCp437(p.Kind)) + Cell(HtmlCp437(p.Name)) +
         Cell(OwnerText(p.Owner)) + Cell(PositionText(p.At)) + Cell(SeenText(p.LastSeen, r.Turn)) +
         "</tr>\n";
  return h + "</tbody></table>\n";
}

std::string Mines(const PlayerReport& r) {
  std::string h = "<h2 id=\"minen\">Minen auf der Karte</h2>\n";
  if (r.Mines.empty()) return h + Empty("Die Karte zeigt keine Mine.");
  h += "<table id=\"minen-tabelle\"><thead><tr><th>Mine</th><th>Besitzer</th><th>Position</th>"
       "<th>zuletzt gesehen</th></tr></thead><tbody>\n";
  for (const ShownMine& m : r.Mines)
    h += RowStart(m.Hex) + Cell(HtmlCp437(m.Kind)) + Cell(OwnerText(m.Owner)) +
         Cell(PositionText(m.At)) + Cell(SeenText(m.LastSeen, r.Turn)) + "</tr>\n";
  return h + "</tbody></table>\n";
}

std::string Changes(const PlayerReport& r) {
  std::string h = "<h2 id=\"aenderungen\">Änderungen</h2>\n";
  if (r.FirstMap) return h + Empty("Dies ist die erste Karte des Reiches.");
  return h + "<pre id=\"aenderungen-text\">" + Html(r.ChangesText) + "</pre>\n";
}

std::string Legend() {
  return "<h2 id=\"legende\">Legende</h2>\n<ul>\n"
         "<li>Jedes Großfeld trägt seine Spalte und Zeile <b>GX/GY</b>; seine 48 Kleinfelder "
         "sind Zeile für Zeile von links oben 1 bis 48 numeriert. Eine Position schreibt "
         "sich <b>GX/GY:N</b>, etwa 5/3:12.</li>\n"
         "<li>Der Buchstabe auf einem Kleinfeld ist sein Besitzer.</li>\n"
         "<li>Schraffiert über Schwarz: noch nicht erforscht.</li>\n"
         "<li>Ein Punkt auf einem Kleinfeld: die Karte zeigt es, wie es vor 1 oder 2 Zügen "
         "zuletzt gesehen wurde; zwei Punkte: vor 3 oder mehr Zügen; ein Kreuz aus fünf "
         "Punkten: so zeigt es die Karte eines Verbündeten.</li>\n"
         "<li>Die Leiste unter der Karte zeigt jedes Gelände, jeden Ort, jede Mine, Wall, "
         "Straße und Fluß so, wie die Karte sie zeichnet.</li>\n"
         "<li>Die Welt ist rund: wer über einen Rand hinauszieht, kommt am anderen wieder "
         "herein. Das Bild ist so verschoben, daß das Erforschte zusammenhängt.</li>\n"
         "</ul>\n";
}

}  // namespace

std::string ReportTitle(const std::string& game, int turn, char kennung) {
  std::string title = game;
  if (turn > 0) title += " – Zug " + std::to_string(turn);
  return title + " – Reich " + std::string(1, kennung);
}

std::string PlayerPage(const PlayerReport& r, std::span<const uint8_t> png,
                       const std::string& json) {
  const std::string title = ReportTitle(r.Game, r.Turn, r.Kennung);
  const std::size_t all = static_cast<std::size_t>(r.MapXSize) * r.MapYSize * model::SmallHexes;
  std::string b;
  b.reserve(png.size() * 4 / 3 + json.size() + 65536);
  b += "<h1>" + Html(title) + "</h1>\n";
  b += "<p class=\"kopf\">Welt " + std::to_string(r.MapXSize) + " × " + std::to_string(r.MapYSize) +
       " Großfelder · erforscht " + std::to_string(r.Explored) + " von " + std::to_string(all) +
       " Kleinfeldern</p>\n";
  b += "<h2 id=\"karte\">Karte</h2>\n";
  if (!png.empty()) {
    b += "<div id=\"werkzeuge\" hidden><button type=\"button\" id=\"kleiner\" "
         "title=\"verkleinern\">−</button><button type=\"button\" id=\"eins\" "
         "title=\"Originalgröße\">1:1</button><button type=\"button\" id=\"groesser\" "
         "title=\"vergrößern\">+</button> Ein Klick auf ein Kleinfeld zeigt es genau.</div>\n";
    b += "<div id=\"rahmen\"><img id=\"bild\" width=\"" + std::to_string(r.Picture.Width) +
         "\" height=\"" + std::to_string(r.Picture.Height) + "\" alt=\"" + Html(title) +
         "\" src=\"data:image/png;base64,";
    b += Base64(png);
    b += "\"><div id=\"marke\" hidden></div></div>\n";
    b += "<div id=\"feld\" aria-live=\"polite\" hidden><span class=\"leer\">Kein Kleinfeld "
         "gewählt.</span></div>\n";
  } else {
    b += Empty("Diesem Zug liegt kein Bild bei.");
  }
  b += Holdings(r);
  b += Places(r);
  b += Mines(r);
  b += Changes(r);
  b += Legend();
  b += "<script type=\"application/json\" id=\"daten\">" + json + "</script>\n";
  return HtmlDocument({title, b, png.empty() ? std::string() : std::string(PlayerPageScript())});
}

}  // namespace report
