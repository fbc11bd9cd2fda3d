/*
 * Reads the list of players line by line and splits each mailbox into name and address.
 * ParsePlayers takes off the empire letter and hands the rest to ParseMailbox, whose reason for
 * refusing it completes with file and line. Results come back as optionals, so a caller has to
 * test them before use and finds the reason in error.
 */
#include "report/players_file.h"

#include "platform/text_lines.h"
#include "report/mail.h"

namespace report {

namespace {

// The message for a bad name spells out this number, so both must change together.
constexpr std::size_t MaxName = 64;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed, and a name
// with an umlaut would be refused. A tab passes because it may separate the parts of a line.
bool HasControl(std::string_view s) {
  for (char c : s) {
    const auto u = static_cast<unsigned char>(c);
    if ((u < 0x20 && c != '\t') || u == 0x7F) return true;
  }
  return false;
}

}  // namespace

std::optional<MailboxParts> ParseMailbox(std::string_view text, std::string& error) {
  text = Trim(text);
  if (HasControl(text)) {
    error = "holds a control character";
    return std::nullopt;
  }
  MailboxParts m;
  std::string_view address = text;
  if (!text.empty() && text.back() == '>') {
    // The last '<' opens the address, so "A <b> <c@d>" leaves the name "A <b>", which is refused
    // below.
    const std::size_t open = text.rfind('<');
    if (open == std::string_view::npos) {
      error = "has a '>' without '<'";
      return std::nullopt;
    }
    // Both brackets are left out: in "Jo <a@b>" open is 3 and the size 8, so 8 - 3 - 2 = 3
    // characters are taken from index 4.
    address = text.substr(open + 1, text.size() - open - 2);
    const std::string_view name = Trim(text.substr(0, open));
    if (name.find_first_of("<>") != std::string_view::npos) {
      error = "has a name with '<' or '>'";
      return std::nullopt;
    }
    if (!PrintableText(name, MaxName)) {
      error = "has a name that is not printable UTF-8 of at most 64 characters";
      return std::nullopt;
    }
    m.Name = std::string(name);
  }
  if (!ValidAddress(address)) {
    error = "has no valid address (local@domain, plain ASCII)";
    return std::nullopt;
  }
  m.Address = std::string(address);
  return m;
}

std::optional<std::vector<PlayerEntry>> ParsePlayers(std::string_view text, const std::string& file,
                                                     std::string& error) {
  std::vector<PlayerEntry> entries;
  const bool read = platform::ForEachLine(text, [&](int number, std::string_view line) {
    auto refuse = [&](const std::string& reason) {
      error = file + ":" + std::to_string(number) + ": " + reason;
      return false;
    };
    // This comes before the test for '#', so a comment line may not hold one either.
    if (HasControl(line)) return refuse("holds a control character");
    line = Trim(line);
    if (line.empty() || line.front() == '#') return true;
    const char letter = line.front();
    const bool upper = letter >= 'A' && letter <= 'Z', lower = letter >= 'a' && letter <= 'z';
    // The letter must stand alone: "Anna <a@b>" is refused and not read as empire A with the name
    // "nna".
    if (!(upper || lower) || (line.size() > 1 && line[1] != ' ' && line[1] != '\t'))
      return refuse("does not start with an empire letter A..Z");
    PlayerEntry e;
    e.Kennung = lower ? static_cast<char>(letter - 'a' + 'A') : letter;
    e.Line = number;
    std::string_view rest = Trim(line.substr(1));
    // ParseMailbox alone would also take a bare address; in the list the brackets are required.
    if (rest.empty() || rest.back() != '>' || rest.find('<') == std::string_view::npos)
      return refuse("has no <address> at its end");
    std::string why;
    const auto mailbox = ParseMailbox(rest, why);
    if (!mailbox) return refuse(why);
    // The letters are compared after folding to upper case, so lines starting with "a" and "A"
    // clash.
    for (const PlayerEntry& other : entries)
      if (other.Kennung == e.Kennung)
        return refuse(std::string("lists empire ") + e.Kennung + " again (first on line " +
                      std::to_string(other.Line) + ")");
    e.Name = mailbox->Name;
    e.Address = mailbox->Address;
    entries.push_back(std::move(e));
    return true;
  });
  if (!read) return std::nullopt;
  return entries;
}

}  // namespace report
