// The players file: what it takes, and every line it refuses, by file and
// line, before any message could carry it.

#include "report/players_file.h"

#include <gtest/gtest.h>

#include <string>

namespace report {
namespace {

TEST(PlayersFile, TakesEntriesCommentsAndBlankLines) {
  std::string error;
  // The text mixes line ends, indents one entry and puts blanks after another; none of this may
  // reach a name or an address.
  const auto p = ParsePlayers(
      "# Spieler\n\nA Jürgen Müller <juergen@example.org>\r\n  c   Cem <cem@example.org>  \n"
      "B <bea@example.org>\n",
      "spieler.txt", error);
  ASSERT_TRUE(p) << error;
  ASSERT_EQ(p->size(), 3u);
  EXPECT_EQ((*p)[0].Kennung, 'A');
  EXPECT_EQ((*p)[0].Name, "Jürgen Müller");
  EXPECT_EQ((*p)[0].Address, "juergen@example.org");
  EXPECT_EQ((*p)[0].Line, 3);
  // The small c of the file is taken as the empire letter C.
  EXPECT_EQ((*p)[1].Kennung, 'C');
  EXPECT_EQ((*p)[1].Name, "Cem");
  // An entry may go without a name; the address is required.
  EXPECT_EQ((*p)[2].Name, "");
  EXPECT_EQ((*p)[2].Line, 5);
}

TEST(PlayersFile, RefusesEachBadLineByFileAndLine) {
  // A CR just before the line feed belongs to the line end, but anywhere else it is a control
  // character. So the second case is refused for its CR, while the fourth loses it and fails for
  // the missing '>'.
  const std::pair<std::string, std::string> cases[] = {
      {"A Anna <anna@example.org>\nA Bert <bert@example.org>\n",
       "f:2: lists empire A again (first on line 1)"},
      {"A Anna <anna@example.org>\rBcc: x@y.z\n", "f:1: holds a control character"},
      {"A Anna\x01 <anna@example.org>\n", "f:1: holds a control character"},
      {"A Anna <anna@example.org\r\nBcc: x@y.z>\n", "f:1: has no <address> at its end"},
      {"# fine\nAB Anna <anna@example.org>\n", "f:2: does not start with an empire letter A..Z"},
      {"1 Anna <anna@example.org>\n", "f:1: does not start with an empire letter A..Z"},
      {"A Anna anna@example.org\n", "f:1: has no <address> at its end"},
      {"A Anna <anna>\n", "f:1: has no valid address (local@domain, plain ASCII)"},
      {"A An<na <anna@example.org>\n", "f:1: has a name with '<' or '>'"},
      {"A \xC3 <anna@example.org>\n",
       "f:1: has a name that is not printable UTF-8 of at most 64 characters"},
  };
  for (const auto& [text, reason] : cases) {
    // A fresh string for each case, so that a reason left from the case before cannot pass for
    // this one.
    std::string error;
    EXPECT_FALSE(ParsePlayers(text, "f", error)) << text;
    EXPECT_EQ(error, reason) << text;
  }
}

TEST(PlayersFile, TheSenderAsNameAndAddressOrBare) {
  std::string error;
  auto m = ParseMailbox("Spielleitung <sl@example.org>", error);
  ASSERT_TRUE(m) << error;
  EXPECT_EQ(m->Name, "Spielleitung");
  EXPECT_EQ(m->Address, "sl@example.org");
  m = ParseMailbox("sl@example.org", error);
  ASSERT_TRUE(m) << error;
  // A bare address is accepted and leaves the name empty.
  EXPECT_EQ(m->Name, "");
  EXPECT_FALSE(ParseMailbox("sl@example.org\nBcc: x@y.z", error));
  // An opened '<' must be closed; the text is not taken as a bare address instead.
  EXPECT_FALSE(ParseMailbox("Leitung <sl@example.org", error));
}

}  // namespace
}  // namespace report
