#pragma once
// The game master's list of players: one line "L Name <address>" per
// empire, "#" starting a comment line, blank lines ignored.  Every name and
// address is checked, so that none can add a line or a header to a message.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace report {

struct PlayerEntry {
  char Kennung = ' ';
  std::string Name;     // UTF-8, printable, may be empty
  std::string Address;  // report::ValidAddress
  int Line = 0;
};

// The entries of text, read from file; on the first bad line nothing, and
// error says "FILE:LINE: reason".
std::optional<std::vector<PlayerEntry>> ParsePlayers(std::string_view text, const std::string& file,
                                                     std::string& error);

// "Name <address>" or a bare address, checked the same way; on failure
// nothing, and error says why.
struct MailboxParts {
  std::string Name, Address;
};
std::optional<MailboxParts> ParseMailbox(std::string_view text, std::string& error);

}  // namespace report
