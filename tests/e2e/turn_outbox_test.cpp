// tarchart turn --players --from: a message for each listed empire, and
// every refusal of the players file before anything is written.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sha256.h"
#include "support/script_run.h"

namespace {

using scriptrun::ScriptRun;

// Builds the argument list for one turn over welt.map into the folder t1, where the tests look for
// the results. An empty string leaves out the option together with its value, so
// Turn("spieler.txt", "") passes --players without --from, which one of the refusals below needs.
std::vector<std::string> Turn(const std::string& players, const std::string& from) {
  std::vector<std::string> args{"turn", "welt.map", "--out", "t1", "--no-pictures"};
  if (!players.empty()) args.insert(args.end(), {"--players", players});
  if (!from.empty()) args.insert(args.end(), {"--from", from});
  return args;
}

TEST(TurnOutbox, AMessageForEachListedEmpireAndALineForTheOthers) {
  ScriptRun run;
  // The turn reads the welt.map this run leaves behind, so it must come first; ASSERT ends the
  // test here if it fails.
  ASSERT_EQ(run.RunArguments({"demo", "welt.map", "--size", "6x4", "--seed", "11"}), 0);
  // The small "c" must count as empire C, whose message is looked for as C.eml; the "#" line must
  // yield no entry.
  run.WriteFile("spieler.txt", "# Partie\nA Anna <anna@example.org>\nc Cem <cem@example.org>\n");
  ASSERT_EQ(run.RunArguments(Turn("spieler.txt", "sl@example.org")), 0) << run.Stderr;
  EXPECT_TRUE(run.Exists("t1/outbox/A.eml"));
  EXPECT_TRUE(run.Exists("t1/outbox/C.eml"));
  EXPECT_FALSE(run.Exists("t1/outbox/B.eml"));
  // An empire without an entry is told on stderr, yet the run still ends with 0.
  EXPECT_NE(run.Stderr.find("tarchart: turn: empire B: not in spieler.txt, no message\n"),
            std::string::npos)
      << run.Stderr;
  const std::string manifest = run.ReadFile("t1/MANIFEST.sha256");
  // The two spaces before and the line end after pin the whole name, given relative to t1.
  EXPECT_NE(manifest.find("  outbox/A.eml\n"), std::string::npos) << manifest;
  EXPECT_NE(manifest.find("  index.html\n"), std::string::npos) << manifest;
}

// Hashes the text the test itself wrote, so the digests expected below do not come from the
// program's output.
std::string Sha256Of(const std::string& text) {
  return platform::Sha256Hex({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

// turn.txt, turn.json and index.html say per empire who got what: the
// player, the message file and its attachments with their sizes, or why
// none; and they name the sightings and players files with their digests.
TEST(TurnOutbox, TheSummaryRecordsWhatEachPlayerWasSent) {
  ScriptRun run;
  ASSERT_EQ(run.RunArguments({"demo", "welt.map", "--size", "6x4", "--seed", "11"}), 0);
  const std::string players = "A Anna <anna@example.org>\nc Cem <cem@example.org>\n";
  run.WriteFile("spieler.txt", players);
  run.WriteFile("sicht.txt", "A 1/1:1\n");
  std::vector<std::string> args = Turn("spieler.txt", "sl@example.org");
  args.insert(args.end(), {"--sightings", "sicht.txt", "--share", "A:C"});
  ASSERT_EQ(run.RunArguments(args), 0) << run.Stderr;
  // Reads the file at each call, so it is of use only after the turn has run; no size is fixed in
  // the test.
  auto size = [&](const std::string& f) { return std::to_string(run.ReadFile(f).size()); };

  const std::string text = run.ReadFile("t1/turn.txt");
  // One search across three lines also pins their order and that nothing stands between them.
  EXPECT_NE(text.find("Sightings: sicht.txt (sha256 " + Sha256Of("A 1/1:1\n") +
                      ")\n"
                      "Players: spieler.txt (sha256 " +
                      Sha256Of(players) +
                      ")\n"
                      "Shares: A:C\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\nMessages\n"
                      "A  Anna <anna@example.org>  outbox/A.eml (" +
                      size("t1/outbox/A.eml") + " bytes): A.html " + size("t1/A.html") +
                      ", A.map " + size("t1/A.map") +
                      "\n"
                      "B  nicht in der Spielerliste\n"
                      "C  Cem <cem@example.org>  outbox/C.eml (" +
                      size("t1/outbox/C.eml") + " bytes): C.html " + size("t1/C.html") +
                      ", C.map " + size("t1/C.map") + "\n"),
            std::string::npos)
      << text;

  const std::string json = run.ReadFile("t1/turn.json");
  EXPECT_NE(json.find("\"sightings_sha256\":\"" + Sha256Of("A 1/1:1\n") +
                      "\",\"players_sha256\":\"" + Sha256Of(players) + "\""),
            std::string::npos)
      << json;
  // A message that was sent has its file, size and attachments filled in and none_because null;
  // the search below expects the reverse for B.
  EXPECT_NE(json.find("\"message\":{\"player\":\"Anna\",\"address\":\"anna@example.org\","
                      "\"file\":\"outbox/A.eml\",\"bytes\":" +
                      size("t1/outbox/A.eml") +
                      ",\"attachments\":[{\"file\":\"A.html\",\"bytes\":" + size("t1/A.html") +
                      "},{\"file\":\"A.map\",\"bytes\":" + size("t1/A.map") +
                      "}],\"none_because\":null}"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("\"message\":{\"player\":null,\"address\":null,\"file\":null,"
                      "\"bytes\":null,\"attachments\":[],\"none_because\":\"nicht in der "
                      "Spielerliste\"}"),
            std::string::npos)
      << json;

  const std::string page = run.ReadFile("t1/index.html");
  // B keeps its row, with player and address empty and the reason in the last cell.
  EXPECT_NE(page.find("<tr><td>B</td><td></td><td></td><td>nicht in der Spielerliste</td></tr>"),
            std::string::npos);
  EXPECT_NE(page.find("<tr><td>A</td><td>Anna</td><td>anna@example.org</td><td>outbox/A.eml, " +
                      size("t1/outbox/A.eml") + " Bytes; Anhänge: A.html " + size("t1/A.html") +
                      " Bytes, A.map " + size("t1/A.map") + " Bytes</td></tr>"),
            std::string::npos);
}

TEST(TurnOutbox, RefusalsComeBeforeAnythingIsWritten) {
  // Message is the whole of stderr. The second case shows that "a" repeats "A"; the fifth has a
  // line break in the sender, which would start another header line in a mail. The last players
  // file has 26 bytes of entry and 1,048,576 of "#", so it is 26 bytes over the limit although its
  // first line is well formed.
  struct Case {
    std::string Players, From, Message;
  } cases[] = {
      {"A Anna <anna@example.org>\nD Dora <dora@example.org>\n", "sl@example.org",
       "tarchart: spieler.txt:2: empire D is not made by this turn\n"},
      {"A Anna <anna@example.org>\na Axel <axel@example.org>\n", "sl@example.org",
       "tarchart: spieler.txt:2: lists empire A again (first on line 1)\n"},
      {"A Anna\r<anna@example.org>\n", "sl@example.org",
       "tarchart: spieler.txt:1: holds a control character\n"},
      {"A Anna <anna@example.org>\n", "",
       "tarchart: turn: --players and --from go together (see tarchart turn --help)\n"},
      {"A Anna <anna@example.org>\n", "sl@example.org\nBcc: x@example.org",
       "tarchart: turn: --from holds a control character (see tarchart turn --help)\n"},
      {"A Anna <anna@example.org>\n" + std::string(1 << 20, '#'), "sl@example.org",
       "tarchart: spieler.txt: is larger than 1 MiB, too large for a list of players\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Message);
    // A new run for each case, so no t1 from an earlier case can be found.
    ScriptRun run;
    ASSERT_EQ(run.RunArguments({"demo", "welt.map", "--size", "6x4", "--seed", "11"}), 0);
    run.WriteFile("spieler.txt", c.Players);
    EXPECT_EQ(run.RunArguments(Turn("spieler.txt", c.From)), 2);
    // Compared as a whole, so a second message or a notice about an unlisted empire would fail the
    // case.
    EXPECT_EQ(run.Stderr, c.Message);
    // The folder itself must be missing: a refusal may not leave even an empty t1.
    EXPECT_FALSE(run.Exists("t1"));
  }
}

}  // namespace
