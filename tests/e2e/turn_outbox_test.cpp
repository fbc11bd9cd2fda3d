// tarchart turn --players --from: a message for each listed empire, and
// every refusal of the players file before anything is written.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/script_run.h"

namespace {

using scriptrun::ScriptRun;

// An empty argument leaves out the option together with its value, so a case can pass --players
// without --from. Both tests first make welt.map with demo, then run these arguments: a good list
// must exit with 0 and fill t1/outbox, a refused one must exit with 2 and leave no t1.
std::vector<std::string> Turn(const std::string& players, const std::string& from) {
  std::vector<std::string> args{"turn", "welt.map", "--out", "t1", "--no-pictures"};
  if (!players.empty()) args.insert(args.end(), {"--players", players});
  if (!from.empty()) args.insert(args.end(), {"--from", from});
  return args;
}

TEST(TurnOutbox, AMessageForEachListedEmpireAndALineForTheOthers) {
  ScriptRun run;
  ASSERT_EQ(run.RunArguments({"demo", "welt.map", "--size", "6x4", "--seed", "11"}), 0);
  // The lower-case c must still give C.eml, and B is left out on purpose: an unlisted empire costs
  // a line on stderr, not the exit code.
  run.WriteFile("spieler.txt", "# Partie\nA Anna <anna@example.org>\nc Cem <cem@example.org>\n");
  ASSERT_EQ(run.RunArguments(Turn("spieler.txt", "sl@example.org")), 0) << run.Stderr;
  EXPECT_TRUE(run.Exists("t1/outbox/A.eml"));
  EXPECT_TRUE(run.Exists("t1/outbox/C.eml"));
  EXPECT_FALSE(run.Exists("t1/outbox/B.eml"));
  EXPECT_NE(run.Stderr.find("tarchart: turn: empire B: not in spieler.txt, no message\n"),
            std::string::npos)
      << run.Stderr;
  // The two spaces before and the newline after tie each match to a whole path at the end of its
  // line.
  const std::string manifest = run.ReadFile("t1/MANIFEST.sha256");
  EXPECT_NE(manifest.find("  outbox/A.eml\n"), std::string::npos) << manifest;
  EXPECT_NE(manifest.find("  index.html\n"), std::string::npos) << manifest;
}

TEST(TurnOutbox, RefusalsComeBeforeAnythingIsWritten) {
  // Message is the entire expected stderr. The last case holds a valid line of 26 bytes and
  // 1048576 times '#', so it is 26 bytes over 1 MiB.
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
    // A new run for each case keeps the files of one case out of the next.
    ScriptRun run;
    ASSERT_EQ(run.RunArguments({"demo", "welt.map", "--size", "6x4", "--seed", "11"}), 0);
    run.WriteFile("spieler.txt", c.Players);
    EXPECT_EQ(run.RunArguments(Turn("spieler.txt", c.From)), 2);
    EXPECT_EQ(run.Stderr, c.Message);
    // Looks for the directory itself, so even an empty t1 fails the case.
    EXPECT_FALSE(run.Exists("t1"));
  }
}

}  // namespace
