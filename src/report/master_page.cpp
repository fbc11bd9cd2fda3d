#include "report/master_page.h"

#include "platform/markup_text.h"
#include "report/base64.h"
#include "report/html_document.h"

namespace report {

using platform::Html;

std::string MasterPage(const std::string& game, int turn, const std::vector<EmpireSummary>& s,
                       std::span<const uint8_t> worldPng, int width, int height) {
  std::string title = game;
  if (turn > 0) title += " – Zug " + std::to_string(turn);
  title += " – Spielleitung";
  std::string b = "<h1>" + Html(title) + "</h1>\n";
  b += "<p class=\"kopf\"><b>Nur für die Spielleitung:</b> diese Seite zeigt alles und wird "
       "keinem Spieler geschickt.</p>\n";
  b += "<h2>Reiche</h2>\n<table id=\"reiche\"><thead><tr><th>Reich</th><th>erforscht</th>"
       "<th>im Blick</th><th>Kleinfelder</th><th>Orte</th><th>Minen</th><th>Änderungen</th>"
       "<th>neu erkundet</th><th>aus der Sicht</th><th>Bericht</th></tr></thead><tbody>\n";
  auto number = [](std::size_t n) { return "<td class=\"zahl\">" + std::to_string(n) + "</td>"; };
  // The player's figure, and the full map's beside it where that differs.
  auto holding = [](std::size_t own, std::size_t full) {
    std::string cell = "<td class=\"zahl\">" + std::to_string(own);
    if (full != own) cell += " (ganze Karte: " + std::to_string(full) + ")";
    return cell + "</td>";
  };
  for (const EmpireSummary& e : s) {
    const rules::EmpireFigures& f = e.Figures;
    const std::string k(1, e.Kennung);
    b += "<tr><td>" + k + "</td><td class=\"zahl\">" + std::to_string(f.Explored) + " von " +
         std::to_string(f.WorldHexes) + "</td>" + number(f.InSight) +
         holding(f.Own.SmallHexes, f.OnFullMap.SmallHexes) +
         holding(f.Own.Places, f.OnFullMap.Places) + holding(f.Own.Mines, f.OnFullMap.Mines) +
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
    b += "<h2>Die ganze Welt mit ihren Besitzern</h2>\n<div id=\"rahmen\"><img id=\"bild\" "
         "width=\"" +
         std::to_string(width) + "\" height=\"" + std::to_string(height) +
         "\" alt=\"Die ganze Welt\" src=\"data:image/png;base64,";
    b += Base64(worldPng);
    b += "\"></div>\n";
  }
  return HtmlDocument({title, b, ""});
}

}  // namespace report
