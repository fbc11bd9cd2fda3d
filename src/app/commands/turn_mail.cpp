/*
 * Turns the two outbox options into one TurnMail or a refusal. ReadTurnMail checks the pairing,
 * then the address, then the file's size, syntax and empires, and stops at the first failure. An
 * empty result has two meanings, so callers must look at ok to tell unused options from refused
 * ones.
 */
#include "app/commands/turn_mail.h"

#include <chrono>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "platform/files.h"
#include "report/mail.h"

namespace app::commands {

namespace {

// The messages are dated by the map's last change, so that the same turn
// made again gives the same files.
std::string MapDate(const std::string& mapName) {
  std::error_code ec;
  const auto written = std::filesystem::last_write_time(mapName, ec);
  // A time that cannot be read gives the fixed date of 0 and does not refuse the turn.
  if (ec) return report::MailDate(0);
  // The file clock may count from another epoch than the system clock, hence the conversion before
  // seconds are taken.
  const auto system = std::chrono::file_clock::to_sys(written);
  return report::MailDate(
      std::chrono::duration_cast<std::chrono::seconds>(system.time_since_epoch()).count());
}

}  // namespace

std::optional<TurnMail> ReadTurnMail(const Arguments& a, const std::string& mapName,
                                     const std::string& game, const std::string& empires,
                                     bool& ok) {
  ok = false;
  if (a.Has("--players") != a.Has("--from")) {
    UsageError("turn", "--players and --from go together");
    return std::nullopt;
  }
  if (!a.Has("--players")) {
    ok = true;
    return std::nullopt;
  }
  TurnMail mail;
  std::string why;
  const auto from = report::ParseMailbox(a.Get("--from"), why);
  if (!from) {
    UsageError("turn", "--from " + why);
    return std::nullopt;
  }
  mail.File = a.Get("--players");
  // A list of players is small; one larger than this is not one, and is
  // not read in part.
  constexpr std::size_t Limit = 1 << 20;
  std::vector<uint8_t> bytes;
  // One byte beyond Limit is asked for, so that exactly 1048576 bytes pass and a longer file shows
  // itself.
  switch (platform::ReadPlainFile(mail.File, Limit + 1, bytes)) {
    case platform::ReadResult::Read:
      break;
    case platform::ReadResult::Missing:
      FileError(mail.File, "cannot be opened");
      return std::nullopt;
    case platform::ReadResult::NotAFile:
      FileError(mail.File, "is not a plain file");
      return std::nullopt;
    case platform::ReadResult::Unreadable:
      FileError(mail.File, "cannot be read");
      return std::nullopt;
  }
  if (bytes.size() > Limit) {
    FileError(mail.File, "is larger than 1 MiB, too large for a list of players");
    return std::nullopt;
  }
  const auto players = report::ParsePlayers(
      {reinterpret_cast<const char*>(bytes.data()), bytes.size()}, mail.File, why);
  if (!players) {
    std::cerr << "tarchart: " << why << "\n";
    return std::nullopt;
  }
  // With empires "ABD" an entry for C is refused, but an empire without an entry is let through.
  for (const report::PlayerEntry& p : *players)
    if (empires.find(p.Kennung) == std::string::npos) {
      std::cerr << "tarchart: " << mail.File << ":" << p.Line << ": empire " << p.Kennung
                << " is not made by this turn\n";
      return std::nullopt;
    }
  mail.Players = *players;
  mail.Bytes = std::move(bytes);
  mail.Sender = {*from, game, MapDate(mapName)};
  ok = true;
  return mail;
}

// The first match wins. The pointer leads into mail.Players and holds only while that list lives
// unchanged.
const report::PlayerEntry* ListedPlayer(const TurnMail& mail, char kennung) {
  for (const report::PlayerEntry& p : mail.Players)
    if (p.Kennung == kennung) return &p;
  return nullptr;
}

}  // namespace app::commands
