#pragma once
// The outbox's inputs of a turn: the players file and the sender.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "report/outbox.h"
#include "report/players_file.h"
#include "turn/refusal.h"

namespace turn {

struct TurnMail {
  std::string File;            // the players file
  std::vector<uint8_t> Bytes;  // as read, for the manifest
  std::vector<report::PlayerEntry> Players;
  report::OutboxSender Sender;
};

// Reads and checks the players file and the sender (--players FILE and
// --from ADDRESS, given together or not at all; empty: not given) for a
// turn of map mapName with the empires given: nothing when they are not
// given, or when refused (then refused says why).  Nothing is written
// either way.
std::optional<TurnMail> ReadTurnMail(const std::string& players, const std::string& from,
                                     const std::string& mapName, const std::string& game,
                                     const std::string& empires, Refusals& refused);

// The listed player of kennung, or null.
const report::PlayerEntry* ListedPlayer(const TurnMail& mail, char kennung);

}  // namespace turn
