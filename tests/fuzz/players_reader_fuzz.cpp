// The players file against what a message needs of it: every entry it
// takes has a printable name and a plain address, no letter twice, and the
// To header built from it is one header (a line break in it only ever
// folds, with a blank after it).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "report/mail.h"
#include "report/players_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using fuzz::Require;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto players = report::ParsePlayers(text, "f", error);
  if (!players) {
    Require(error.rfind("f:", 0) == 0, "a refusal names the file and line");
    return 0;
  }
  std::string letters;
  for (const report::PlayerEntry& p : *players) {
    Require(p.Kennung >= 'A' && p.Kennung <= 'Z', "an empire letter");
    Require(letters.find(p.Kennung) == std::string::npos, "no letter twice");
    letters += p.Kennung;
    Require(report::PrintableText(p.Name, 64), "a printable name");
    Require(report::ValidAddress(p.Address), "a plain address");
    const std::string to = report::Mailbox(p.Name, p.Address, 2);
    for (std::size_t i = 0; i < to.size(); ++i) {
      const auto c = static_cast<unsigned char>(to[i]);
      if (c == '\r')
        Require(i + 2 < to.size() && to[i + 1] == '\n' && to[i + 2] == ' ', "a fold, no new line");
      else if (c == '\n')
        Require(i > 0 && to[i - 1] == '\r', "no bare line feed");
      else
        Require(c >= 0x20 && c != 0x7F, "no other control character");
    }
  }
  return 0;
}
