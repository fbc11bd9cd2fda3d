#pragma once
// The outbox options of tarchart turn: --players FILE and --from ADDRESS.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/commands/arguments.h"
#include "report/outbox.h"
#include "report/players_file.h"

namespace app::commands {

struct TurnMail {
  std::string File;            // the players file
  std::vector<uint8_t> Bytes;  // as read, for the manifest
  std::vector<report::PlayerEntry> Players;
  report::OutboxSender Sender;
};

// Reads and checks --players and --from (given together or not at all) for
// a turn of map mapName with the empires given: nothing when they are not
// given.  A refusal is said on stderr and gives ok false; nothing is
// written either way.
std::optional<TurnMail> ReadTurnMail(const Arguments& a, const std::string& mapName,
                                     const std::string& game, const std::string& empires, bool& ok);

// The listed player of kennung, or null.
const report::PlayerEntry* ListedPlayer(const TurnMail& mail, char kennung);

}  // namespace app::commands
