#include "report/outbox.h"

#include "model/map_image.h"
#include "report/mail.h"
#include "report/player_page.h"

namespace report {

std::string MessageText(const OutboxSender& s, const PlayerEntry& p, const rules::EmpireTurn& t,
                        const std::vector<uint8_t>& picture, const ReportSummary& summary) {
  const std::string k(1, t.Kennung);
  MailMessage m;
  m.FromName = s.From.Name;
  m.FromAddress = s.From.Address;
  m.ToName = p.Name;
  m.ToAddress = p.Address;
  m.Subject = ReportTitle(s.Game, t.Turn, t.Kennung);
  m.Date = s.Date;
  std::string text = p.Name.empty() ? "Hallo,\n\n" : "Hallo " + p.Name + ",\n\n";
  text += "anbei der Bericht";
  if (t.Turn > 0) text += " zu Zug " + std::to_string(t.Turn);
  text += " von " + s.Game + " für Reich " + k + ".\n";
  text += "Erforscht: " + std::to_string(summary.Explored) + " von " +
          std::to_string(summary.SmallHexes) +
          " Kleinfeldern.  Besitz: " + std::to_string(summary.OwnHexes) + " Kleinfelder, " +
          std::to_string(summary.OwnPlaces) + " Orte, " + std::to_string(summary.OwnMines) +
          " Minen.\n";
  text += summary.FirstMap ? "Dies ist die erste Karte des Reiches.\n\n"
                           : "Änderungen seit dem letzten Zug: " + std::to_string(summary.Changes) +
                                 " (im Bericht unter „Änderungen“).\n\n";
  text += k + ".html  der ganze Bericht: Karte, Besitz, Orte, Minen, Legende;\n";
  text += "        öffnet sich in jedem Browser, auch ohne Netz\n";
  if (!picture.empty()) text += k + ".png   die Karte als Bild\n";
  text += k + ".map   die Spielerkarte für das Kartenprogramm\n";
  m.Text = text;
  m.Attachments.push_back({k + ".html", "text/html; charset=utf-8",
                           std::vector<uint8_t>(summary.Page.begin(), summary.Page.end())});
  if (!picture.empty()) m.Attachments.push_back({k + ".png", "image/png", picture});
  m.Attachments.push_back({k + ".map", "application/octet-stream", model::EncodeMap(t.PlayerMap)});
  return MailText(m);
}

}  // namespace report
