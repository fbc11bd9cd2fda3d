// The mail message pieces: base64, encoded header words, mailboxes, the
// checks of names and addresses, dates, and the message's shape.

#include "report/mail.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "report/base64.h"

namespace report {
namespace {

// Converting to uint8_t works modulo 256, so "\xff" becomes 255 even where char is signed.
std::vector<uint8_t> Bytes(std::string_view s) {
  return {s.begin(), s.end()};
}

TEST(Base64, TheRfcVectorsAndLinesOf76) {
  // The inputs cover each length of the last group: one byte left over gives two characters and
  // "==", two give three and "=", three need no padding. The bytes FF FE reach the slash at the
  // end of the alphabet.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {"\xff\xfe", "//4="},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(Base64(Bytes(in)), out) << in;
  // 100 bytes make 34 groups of three, the last one padded, so 34 * 4 = 136 characters: a line of
  // 76 and one of 60. The last line has its line end too.
  const std::string lines = Base64Lines(std::vector<uint8_t>(100, 'a'));
  EXPECT_EQ(lines.find("\r\n"), 76u);
  EXPECT_EQ(lines.substr(lines.size() - 2), "\r\n");
  EXPECT_EQ(lines.size(), 136u + 4u);  // 136 characters of base64, two line ends
}

TEST(MailHeaders, PlainAsciiStaysAndOtherTextIsEncodedInShortWords) {
  EXPECT_EQ(EncodeHeaderText("Zug 3", 7), "Zug 3");
  // The dash of the subject is not ASCII: one encoded word.
  EXPECT_EQ(EncodeHeaderText("A \xE2\x80\x93 B", 7), "=?UTF-8?B?QSDigJMgQg==?=");
  // Text that looks like an encoded word is encoded, so it reads as itself.
  EXPECT_EQ(EncodeHeaderText("=?x?", 7).rfind("=?UTF-8?B?", 0), 0u);
  // A long text: words of at most 75 characters on folded lines, never
  // splitting a character.
  std::string longText;
  // 40 characters of two bytes each are 80 bytes, too many for one word.
  for (int i = 0; i < 40; ++i) longText += "\xC3\xBC";  // ü
  const std::string encoded = EncodeHeaderText(longText, 7);
  std::size_t start = 0;
  int words = 0;
  while (start < encoded.size()) {
    // A fold is a line end and a blank. In the last word none is found, end is npos, and substr
    // stops at the end of the text.
    std::size_t end = encoded.find("\r\n ", start);
    const std::string word = encoded.substr(start, end - start);
    EXPECT_LE(word.size(), 75u) << word;
    // "Subject: " before the first word, a blank before the others.
    EXPECT_LE((words == 0 ? 9 : 1) + word.size(), 78u) << word;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(word.rfind("=?UTF-8?B?", 0), 0u);
    ++words;
    // Three characters are skipped, the fold itself; after the last word start moves to the end
    // and the loop stops.
    start = end == std::string::npos ? encoded.size() : end + 3;
  }
  // The frame takes 12 characters of a word. The first has 78 - 9 - 12 = 57 left, so 56 of base64,
  // or 42 bytes; the other 38 bytes fit in the second.
  EXPECT_EQ(words, 2);
}

TEST(MailHeaders, Mailboxes) {
  EXPECT_EQ(Mailbox("", "a@b.de", 2), "a@b.de");
  EXPECT_EQ(Mailbox("Anna", "a@b.de", 2), "\"Anna\" <a@b.de>");
  EXPECT_EQ(Mailbox("Sa\"m\\", "a@b.de", 2), "\"Sa\\\"m\\\\\" <a@b.de>");
  EXPECT_EQ(Mailbox("J\xC3\xBCrgen", "a@b.de", 2), "=?UTF-8?B?SsO8cmdlbg==?= <a@b.de>");
  // A name that a mail reader would take for an encoded word is encoded, so
  // that every reader shows it as it is.
  EXPECT_EQ(Mailbox("=?utf-8?q?Evil?=", "a@b.de", 2),
            "=?UTF-8?B?PT91dGYtOD9xP0V2aWw/PQ==?= <a@b.de>");
}

// The lines of a header value after "Name: ", each checked against the
// limits: 78 characters, 76 for a line with an encoded word, 75 for a word.
void ExpectWithinLimits(std::size_t nameLength, const std::string& value) {
  std::size_t start = 0, line = 0;
  while (start <= value.size()) {
    const std::size_t end = std::min(value.find("\r\n", start), value.size());
    const std::string text = value.substr(start, end - start);
    const std::size_t length = (line == 0 ? nameLength + 2 : 0) + text.size();
    const bool encoded = text.find("=?") != std::string::npos;
    EXPECT_LE(length, encoded ? 76u : 78u) << "line " << line << ": " << text;
    if (line > 0) {
      EXPECT_EQ(text[0], ' ') << text;
    }
    for (std::size_t w = text.find("=?"); w != std::string::npos; w = text.find("=?", w + 2)) {
      const std::size_t close = text.find("?=", w + 10);
      ASSERT_NE(close, std::string::npos) << text;
      EXPECT_LE(close + 2 - w, 75u) << text;
      w = close;
    }
    ++line;
    start = end + 2;
  }
}

// Names and subjects at their limits: 64 characters of a player's or the
// game master's name, a subject with a game name of 40.
TEST(MailHeaders, EveryLineKeepsToItsLimitAtTheLongestNamesAndSubjects) {
  const std::string umlauts = "Spielleitung Nordöstliche Außenmark üöäßÜÖÄ Grenzwacht Östlich";
  const std::string ascii(64, 'x');
  const std::string spaced = "Spielleitung der Nordoestlichen Aussenmark und der Grenzwacht 12";
  ASSERT_EQ(spaced.size(), 64u);
  const std::string address = std::string(40, 'g') + "@" + std::string(30, 'd') + ".de";
  for (const std::string& name : {umlauts, ascii, spaced, std::string("Spielleitung")})
    for (std::size_t header : {2u, 4u}) {
      SCOPED_TRACE(name);
      ExpectWithinLimits(header, Mailbox(name, "gm@beispiel.de", header));
      ExpectWithinLimits(header, Mailbox(name, address, header));
    }
  const std::string game = "Die Fürstentümer der östlichen Grenzmark";  // 40 characters
  for (const std::string& subject :
       {game + " – Zug 65535 – Reich Z", std::string(120, 'a'), std::string(60, 'a') + "ü"})
    ExpectWithinLimits(7, EncodeHeaderText(subject, 7));
}

TEST(MailChecks, AddressesThatCannotCarryAHeader) {
  const std::pair<const char*, bool> cases[] = {
      {"anna@example.org", true},
      {"a.b+c_d-e@sub.example-host.org", true},
      {"a@localhost", true},
      {"", false},
      {"@example.org", false},
      {"anna@", false},
      {"anna", false},
      {"an na@example.org", false},
      {"anna@exa mple.org", false},
      {"anna@example.org\r\nBcc: x@y.z", false},
      {"anna@example.org\nBcc: x@y.z", false},
      {"a<b@example.org", false},
      {"a\"b@example.org", false},
      {".anna@example.org", false},
      {"an..na@example.org", false},
      {"anna@-example.org", false},
      {"anna@example..org", false},
      {"anna@b\xC3\xBC.de", false},
  };
  // An address is copied into a header line, so a line break in it would begin a header of its
  // own.
  for (const auto& [address, valid] : cases) EXPECT_EQ(ValidAddress(address), valid) << address;
}

TEST(MailChecks, PrintableText) {
  EXPECT_TRUE(PrintableText("Jürgen Müller", 64));
  EXPECT_TRUE(PrintableText("", 64));
  EXPECT_FALSE(PrintableText("a\rb", 64));
  EXPECT_FALSE(PrintableText("a\nb", 64));
  EXPECT_FALSE(PrintableText("a\tb", 64));
  EXPECT_FALSE(PrintableText("a\x7f", 64));
  EXPECT_FALSE(PrintableText("a\xC2\x85", 64));      // NEL
  EXPECT_FALSE(PrintableText("a\xE2\x80\xA8", 64));  // line separator
  EXPECT_FALSE(PrintableText("\xC3", 64));           // cut short
  EXPECT_FALSE(PrintableText("\xC0\x8A", 64));       // an overlong line feed
  EXPECT_FALSE(PrintableText("\xED\xA0\x80", 64));   // a surrogate
  // The limit itself is allowed: five characters pass at 5, six do not.
  EXPECT_TRUE(PrintableText(std::string(5, 'x'), 5));
  EXPECT_FALSE(PrintableText(std::string(6, 'x'), 5));
}

// Each byte that is no UTF-8, and each control character, is one
// replacement character; all else stays.
TEST(MailChecks, PrintableOrReplaced) {
  const std::pair<std::string, std::string> cases[] = {
      {"zug1/Süd.txt", "zug1/Süd.txt"},
      {"", ""},
      {"a\x01"
       "b",
       "a\uFFFDb"},
      {std::string("a\0b", 3), "a\uFFFDb"},
      {"a\nb\x7f", "a\uFFFDb\uFFFD"},
      {"a\xC2\x85", "a\uFFFD"},      // NEL, one character
      {"\xFF\xFE", "\uFFFD\uFFFD"},  // two bytes that are no UTF-8
      {"\xC3", "\uFFFD"},            // cut short
      {"\xC0\x8A", "\uFFFD\uFFFD"},  // an overlong line feed
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(PrintableOrReplaced(text), shown) << text;
}

TEST(MailDate, CivilDatesInUtc) {
  EXPECT_EQ(MailDate(0), "Thu, 1 Jan 1970 00:00:00 +0000");
  EXPECT_EQ(MailDate(951782400), "Tue, 29 Feb 2000 00:00:00 +0000");
  EXPECT_EQ(MailDate(1798219805), "Fri, 25 Dec 2026 17:30:05 +0000");
  // Times before 1970 must round down: -1 is second 86399 of the day before, not a negative second
  // of day 0.
  EXPECT_EQ(MailDate(-1), "Wed, 31 Dec 1969 23:59:59 +0000");
}

TEST(MailText, HeadersThenPartsEachBase64AndCrLfLines) {
  MailMessage m{"Leitung",
                "sl@example.org",
                "Anna",
                "anna@example.org",
                "Spiel \xE2\x80\x93 Zug 2",
                "Thu, 1 Jan 1970 00:00:00 +0000",
                "Hallo\nWelt\n",
                {{"A.png", "image/png", {1, 2, 3}}},
                "Spiel",
                2,
                'A'};
  const std::string text = MailText(m);
  EXPECT_EQ(text.rfind("From: \"Leitung\" <sl@example.org>\r\nTo: \"Anna\" <anna@example.org>\r\n"
                       "Subject: =?UTF-8?B?",
                       0),
            0u);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') {
      ASSERT_EQ(text[i - 1], '\r') << "a bare line feed at " << i;
    }
  }
  EXPECT_NE(text.find("MIME-Version: 1.0\r\n"), std::string::npos);
  EXPECT_NE(text.find("Content-Disposition: attachment; filename=\"A.png\"\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("\r\n" + Base64(Bytes("Hallo\r\nWelt\r\n")) + "\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nAQID\r\n"), std::string::npos);
  EXPECT_EQ(MailText(m), text);  // the same message, the same bytes
}

// The id names the message: the same message gives the same id, another
// empire, turn, game or text another; its domain is the sender's.
TEST(MailText, TheMessageIdComesFromTheGameTurnEmpireAndTheMessage) {
  MailMessage m{"Leitung", "sl@spiel.example.org",
                "Anna",    "anna@example.org",
                "Zug 2",   "Thu, 1 Jan 1970 00:00:00 +0000",
                "Hallo\n", {},
                "Spiel",   2,
                'A'};
  auto id = [](const MailMessage& x) {
    const std::string text = MailText(x);
    const std::size_t at = text.find("\r\nMessage-ID: <");
    EXPECT_NE(at, std::string::npos);
    return text.substr(at + 15, text.find(">\r\n", at) - at - 15);
  };
  const std::string first = id(m);
  EXPECT_EQ(first.rfind("tarchart.2.A.", 0), 0u) << first;
  EXPECT_TRUE(first.ends_with("@spiel.example.org")) << first;
  EXPECT_EQ(first.size(), 13 + 32 + 18);
  EXPECT_EQ(id(m), first);
  for (auto change : std::vector<std::function<void(MailMessage&)>>{
           [](MailMessage& x) { x.Empire = 'B'; }, [](MailMessage& x) { x.Turn = 3; },
           [](MailMessage& x) { x.Game = "Spiel 2"; }, [](MailMessage& x) { x.Text += "."; }}) {
    MailMessage other = m;
    change(other);
    EXPECT_NE(id(other), first);
  }
}

}  // namespace
}  // namespace report
