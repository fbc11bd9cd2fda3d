/*
 * Builds the game master's page as one string of HTML, from top to bottom: title, link to the last
 * turn, table of empires, table of messages, and the world picture with its map viewer. Parts
 * whose data is absent are left out, so a first turn or a page without a picture needs no special
 * path. The ids and the order of text within the cells are shared with the page's script, which
 * finds elements by id and sorts the table by the first number in a cell.
 */
#include "report/master_page.h"

#include "platform/markup_text.h"
#include "report/base64.h"
#include "report/html_document.h"
#include "report/master_script.h"
#include "report/page_script.h"

namespace report {

using platform::Html;

namespace {

// The change of a figure since the last turn: " (+12)", " (−3)", " (±0)";
// " (neu)" for an empire the last turn did not list; apart from the figure
// in a span of its own.
std::string Since(const EmpireFigures* before, int64_t now, int64_t EmpireFigures::*figure) {
  // Null means that the last summary is known but lacks this empire; with no summary at all the
  // caller does not come here.
  if (!before) return "<span class=\"seit\"> (neu)</span>";
  const int64_t d = now - before->*figure;
  // Piece by piece, where GCC 12 warns falsely of a literal + a number.
  std::string text = "<span class=\"seit\"> (";
  // The sign is written apart from the amount: 37 after 40 gives d = -3, shown as a minus sign and
  // 3.
  text += d > 0 ? "+" : d < 0 ? "−" : "±";
  text += std::to_string(d < 0 ? -d : d);
  return text + ")</span>";
}

}  // namespace

std::string MasterPage(const std::string& game, int turn, const std::vector<EmpireSummary>& s,
                       std::span<const uint8_t> worldPng, int width, int height,
                       const LastTurn& last, const std::string& mapJson) {
  // Kept unescaped here, since it serves both the heading, which escapes it, and the document's
  // title. Turn 0 or below leaves the turn out.
  std::string title = game;
  if (turn > 0) title += " – Zug " + std::to_string(turn);
  title += " – Spielleitung";
  std::string b = "<h1>" + Html(title) + "</h1>\n";
  b += "<p class=\"kopf\"><b>Nur für die Spielleitung:</b> diese Seite zeigt alles und wird "
       "keinem Spieler geschickt.</p>\n";
  if (!last.Page.empty())
    b += "<p><a id=\"letzter-zug\" href=\"" + Html(last.Page) + "\">Der letzte Zug" +
         (last.Summary ? " (" + std::to_string(last.Summary->Turn) + ")" : std::string()) +
         "</a></p>\n";
  if (last.Summary)
    b += "<p class=\"leer\">In Klammern: die Änderung seit Zug " +
         std::to_string(last.Summary->Turn) + ", auf der ganzen Karte gezählt.</p>\n";
  b += "<h2>Reiche</h2>\n<table id=\"reiche\"><thead><tr><th>Reich</th><th>erforscht</th>"
       "<th>im Blick</th><th>Kleinfelder</th><th>Orte</th><th>Minen</th><th>Änderungen</th>"
       "<th>neu erkundet</th><th>aus der Sicht</th><th>Bericht</th></tr></thead><tbody>\n";
  auto number = [](std::size_t n) { return "<td class=\"zahl\">" + std::to_string(n) + "</td>"; };
  // The player's figure, and the full map's beside it where that differs.
  auto holding = [](std::size_t own, std::size_t full) {
    // The player's figure comes first and so decides the sorting: 12 known of 15 gives "12 (ganze
    // Karte: 15)".
    std::string cell = "<td class=\"zahl\">" + std::to_string(own);
    if (full != own) cell += " (ganze Karte: " + std::to_string(full) + ")";
    return cell + "</td>";
  };
  for (const EmpireSummary& e : s) {
    const rules::EmpireFigures& f = e.Figures;
    const std::string k(1, e.Kennung);
    // Stays null when there is no last summary or it does not list this empire; since tells the
    // two apart, giving no text for the first and "(neu)" for the second.
    const EmpireFigures* before = nullptr;
    if (last.Summary)
      for (const EmpireFigures& p : last.Summary->Empires)
        if (p.Kennung == e.Kennung) before = &p;
    auto since = [&](std::size_t now, int64_t EmpireFigures::*figure) {
      return last.Summary ? Since(before, static_cast<int64_t>(now), figure) : std::string();
    };
    // Takes off the closing "</td>", 5 characters, and puts it back after the change, so a cell
    // passed in must end with exactly that tag.
    auto withSince = [&](std::string cell, std::string change) {
      return change.empty() ? cell : cell.substr(0, cell.size() - 5) + change + "</td>";
    };
    // For small hexes and places the change compares full-map figures, even where the player's own
    // stands first: own 12, full map 15 and 10 last turn give "12 (ganze Karte: 15) (+5)".
    b += "<tr><td>" + k + "</td>" +
         withSince("<td class=\"zahl\">" + std::to_string(f.Explored) + " von " +
                       std::to_string(f.WorldHexes) + "</td>",
                   since(f.Explored, &EmpireFigures::Explored)) +
         number(f.InSight) +
         withSince(holding(f.Own.SmallHexes, f.OnFullMap.SmallHexes),
                   since(f.OnFullMap.SmallHexes, &EmpireFigures::SmallHexes)) +
         withSince(holding(f.Own.Places, f.OnFullMap.Places),
                   since(f.OnFullMap.Places, &EmpireFigures::Places)) +
         holding(f.Own.Mines, f.OnFullMap.Mines) +
         (e.FirstMap ? std::string("<td>erste Karte</td>") : number(f.Changes)) +
         number(f.FirstExplored) + number(f.OutOfSight) + "<td><a href=\"" + k + ".html\">" + k +
         ".html</a></td></tr>\n";
  }
  b += "</tbody></table>\n";
  bool messages = false;
  for (const EmpireSummary& e : s) messages = messages || e.Message.has_value();
  if (messages) {
    b += "<h2>Nachrichten</h2>\n<table id=\"nachrichten\"><thead><tr><th>Reich</th>"
         "<th>Spieler</th><th>Adresse</th><th>Nachricht</th></tr></thead><tbody>\n";
    for (const EmpireSummary& e : s) {
      if (!e.Message) continue;
      const MessageRecord& m = *e.Message;
      // The text stands for a message that is not listed. The cell is put together unescaped and
      // goes through Html once, as a whole, when the row is written.
      std::string cell = NotListed;
      if (m.Listed) {
        cell = m.File + ", " + std::to_string(m.Bytes) + " Bytes; Anhänge:";
        for (std::size_t i = 0; i < m.Attachments.size(); ++i)
          cell += (i ? ", " : " ") + m.Attachments[i].File + " " +
                  std::to_string(m.Attachments[i].Bytes) + " Bytes";
      }
      b += "<tr><td>" + std::string(1, e.Kennung) + "</td><td>" + Html(m.Player) + "</td><td>" +
           Html(m.Address) + "</td><td>" + Html(cell) + "</td></tr>\n";
    }
    b += "</tbody></table>\n";
  }
  if (!worldPng.empty()) {
    b += "<h2>Die ganze Welt mit ihren Besitzern</h2>\n";
    // The tools, the canvas and the side panel start hidden and the script reveals them, so
    // without scripts the plain picture remains.
    if (!mapJson.empty())
      b += "<div id=\"werkzeuge\" hidden><button type=\"button\" id=\"kleiner\" "
           "aria-label=\"verkleinern\">−</button><button type=\"button\" id=\"groesser\" "
           "aria-label=\"vergrößern\">+</button><button type=\"button\" id=\"eins\">1:1"
           "</button><button type=\"button\" id=\"ganz\">ganz</button></div>\n";
    // The picture lies inside the page as a data URI, and the viewer also takes it by its id as
    // the bitmap under the map.
    b += "<div id=\"karte-und-feld\">\n<div id=\"politisch\"><img id=\"bild\" width=\"" +
         std::to_string(width) + "\" height=\"" + std::to_string(height) +
         "\" alt=\"Die ganze Welt\" src=\"data:image/png;base64,";
    b += Base64(worldPng);
    b += "\"></div>\n";
    if (!mapJson.empty())
      b += "<div id=\"ansicht\" hidden><canvas id=\"leinwand\" tabindex=\"0\" "
           "aria-label=\"Karte: ziehen verschiebt, Rad oder Finger zoomen, Pfeiltasten "
           "verschieben, + und - zoomen\"></canvas></div>\n<aside id=\"feld\" "
           "aria-live=\"polite\" hidden><div id=\"feld-inhalt\"><span class=\"leer\">Ein "
           "Klick auf ein Kleinfeld zeigt es genau.</span></div></aside>\n";
    b += "</div>\n";
    // Not passed through Html: entities are not decoded inside a script element, so an escaped
    // quote would make JSON.parse fail.
    if (!mapJson.empty())
      b += "<script type=\"application/json\" id=\"daten\">" + mapJson + "</script>\n";
  }
  // The viewer's script stands before the page's own, which looks for window.TarchartMap as soon
  // as it runs.
  return HtmlDocument({title, b,
                       (mapJson.empty() ? std::string() : std::string(MapViewScript())) +
                           std::string(MasterPageScript())});
}

}  // namespace report
