#pragma once
// The outbox's messages of a turn: for every empire on the players list a
// message with the player's report, picture and map attached.

#include <cstdint>
#include <string>
#include <vector>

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

// The message for player p: t's L.html (the page of summary), L.png when
// picture holds one, and L.map attached.
std::string MessageText(const OutboxSender& s, const PlayerEntry& p, const rules::EmpireTurn& t,
                        const std::vector<uint8_t>& picture, const ReportSummary& summary);

}  // namespace report
