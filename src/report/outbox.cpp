/*
 * Composes the German mail one empire gets for a turn. PlayerMessage copies sender, recipient and
 * turn into the message, has MessageBody write the text, and attaches the page, the picture if
 * there is one, and the encoded map. Both go by whether the picture's bytes are empty, so the text
 * names a PNG just when one is attached.
 */
#include "report/outbox.h"

#include "model/map_image.h"
#include "report/player_page.h"

namespace report {

std::string MessageBody(const OutboxSender& s, const PlayerEntry& p, const rules::EmpireTurn& t,
                        bool picture) {
  // The parentheses matter: braces would list two characters, the first with code 1.
  const std::string k(1, t.Kennung);
  const rules::EmpireFigures& f = t.Figures;
  std::string text = p.Name.empty() ? "Hallo,\n\n" : "Hallo " + p.Name + ",\n\n";
  text += "anbei der Bericht";
  // A turn of 0 or less leaves the number out of the sentence.
  if (t.Turn > 0) text += " zu Zug " + std::to_string(t.Turn);
  text += " von " + s.Game + " für Reich " + k + ".\n";
  text += "Erforscht: " + std::to_string(f.Explored) + " von " + std::to_string(f.WorldHexes) +
          " Kleinfeldern.  Besitz: " + std::to_string(f.Own.SmallHexes) + " Kleinfelder, " +
          std::to_string(f.Own.Places) + " Orte, " + std::to_string(f.Own.Mines) + " Minen.\n";
  if (t.Changes.FirstMap) {
    text += "Dies ist die erste Karte des Reiches.\n\n";
  } else {
    text += "Änderungen seit dem letzten Zug: " + std::to_string(f.Changes) +
            " (im Bericht unter „Änderungen“).\n";
    // One count above zero prints both, so the other may read 0.
    if (f.FirstExplored > 0 || f.OutOfSight > 0)
      text += "Zum ersten Mal erkundet: " + std::to_string(f.FirstExplored) +
              " Kleinfelder.  Aus der Sicht geraten: " + std::to_string(f.OutOfSight) +
              " Kleinfelder.\n";
    text += "\n";
  }
  text += k + ".html  der ganze Bericht: Karte, Besitz, Orte, Minen, Legende;\n";
  text += "        öffnet sich in jedem Browser, auch ohne Netz\n";
  if (picture) text += k + ".png   die Karte als Bild\n";
  text += k + ".map   die Spielerkarte für das Kartenprogramm\n";
  return text;
}

MailMessage PlayerMessage(const OutboxSender& s, const PlayerEntry& p, const rules::EmpireTurn& t,
                          const std::vector<uint8_t>& picture, const std::string& page) {
  const std::string k(1, t.Kennung);
  MailMessage m;
  m.FromName = s.From.Name;
  m.FromAddress = s.From.Address;
  m.ToName = p.Name;
  m.ToAddress = p.Address;
  m.Subject = ReportTitle(s.Game, t.Turn, t.Kennung);
  m.Date = s.Date;
  m.Game = s.Game;
  m.Turn = t.Turn;
  m.Empire = t.Kennung;
  m.Text = MessageBody(s, p, t, !picture.empty());
  // The attachments' names must stay the ones MessageBody lists, since the text explains each file
  // by its name.
  m.Attachments.push_back(
      {k + ".html", "text/html; charset=utf-8", std::vector<uint8_t>(page.begin(), page.end())});
  if (!picture.empty()) m.Attachments.push_back({k + ".png", "image/png", picture});
  m.Attachments.push_back({k + ".map", "application/octet-stream", model::EncodeMap(t.PlayerMap)});
  return m;
}

}  // namespace report
