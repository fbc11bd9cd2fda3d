/*
 * Checks the mail options from the cheapest to the dearest: the pair, the sender, the file, its
 * entries and last whether the turn makes their empires. The first fault adds one refusal and ends
 * the reading, so an empty result with nothing added to refused means that no mail was asked for.
 */
#include "turn/turn_mail.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#include "platform/files.h"
#include "report/mail.h"

namespace turn {

namespace {

// The messages are dated by the map's last change, so that the same turn
// made again gives the same files.
std::string MapDate(const std::string& mapName) {
  std::error_code ec;
  const auto written = std::filesystem::last_write_time(mapName, ec);
  if (ec) return report::MailDate(0);
  // The file clock's epoch is left to the library, so the time goes over to the system clock
  // before its seconds are counted.
  const auto system = std::chrono::file_clock::to_sys(written);
  return report::MailDate(
      std::chrono::duration_cast<std::chrono::seconds>(system.time_since_epoch()).count());
}

}  // namespace

std::optional<TurnMail> ReadTurnMail(const std::string& players, const std::string& from,
                                     const std::string& mapName, const std::string& game,
                                     const std::string& empires, Refusals& refused) {
  // True when just one of the two is empty; past this check, testing players alone is enough.
  if (players.empty() != from.empty()) {
    refused.push_back(UsageRefusal("--players and --from go together"));
    return std::nullopt;
  }
  if (players.empty()) return std::nullopt;
  TurnMail mail;
  std::string why;
  const auto sender = report::ParseMailbox(from, why);
  if (!sender) {
    refused.push_back(UsageRefusal("--from " + why));
    return std::nullopt;
  }
  mail.File = players;
  // A list of players is small; one larger than this is not one, and is
  // not read in part.
  std::vector<uint8_t> bytes;
  const platform::WholeFile file =
      platform::ReadWholeFile(mail.File, 1 << 20, "a list of players", bytes);
  if (!file.Read()) {
    refused.push_back(FileRefusal(mail.File, file.Why));
    return std::nullopt;
  }
  const auto listed = report::ParsePlayers(
      {reinterpret_cast<const char*>(bytes.data()), bytes.size()}, mail.File, why);
  if (!listed) {
    refused.push_back(NamedRefusal(why));
    return std::nullopt;
  }
  for (const report::PlayerEntry& p : *listed)
    if (empires.find(p.Kennung) == std::string::npos) {
      refused.push_back(
          FileRefusal(mail.File + ":" + std::to_string(p.Line),
                      "empire " + std::string(1, p.Kennung) + " is not made by this turn"));
      return std::nullopt;
    }
  mail.Players = *listed;
  mail.Bytes = std::move(bytes);
  mail.Sender = {*sender, game, MapDate(mapName)};
  return mail;
}

// The pointer leads into mail.Players, so it holds only while mail lives and that list is
// unchanged.
const report::PlayerEntry* ListedPlayer(const TurnMail& mail, char kennung) {
  for (const report::PlayerEntry& p : mail.Players)
    if (p.Kennung == kennung) return &p;
  return nullptr;
}

}  // namespace turn
