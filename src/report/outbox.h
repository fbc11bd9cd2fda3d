#pragma once
// The outbox's messages of a turn: for every empire on the players list a
// message with the player's report, picture and map attached.

#include <cstdint>
#include <string>
#include <vector>

#include "report/mail.h"
#include "report/players_file.h"
#include "report/turn_reports.h"
#include "rules/game_turn.h"

namespace report {

// What every message of a turn shares.
struct OutboxSender {
  MailboxParts From;
  std::string Game;  // UTF-8
  std::string Date;  // RFC 5322 date-time
};

// The text of the message for player p of empire turn t (its figures
// counted), which names L.png when there is a picture.
std::string MessageBody(const OutboxSender& s, const PlayerEntry& p, const rules::EmpireTurn& t,
                        bool picture);

// The message for player p of empire turn t (its figures counted): its
// page L.html, L.png when picture holds one, and L.map attached; MailText
// gives its file.
MailMessage PlayerMessage(const OutboxSender& s, const PlayerEntry& p, const rules::EmpireTurn& t,
                          const std::vector<uint8_t>& picture, const std::string& page);

}  // namespace report
