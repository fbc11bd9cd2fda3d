// What the game master and the player are told of an empire's figures:
// the summary turn.json and turn.txt, the game master's page and the
// message, all from one set of figures.

#include "report/turn_summary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/master_page.h"
#include "report/outbox.h"

namespace report {
namespace {

// Every figure different, so that one standing in another's place shows.
rules::EmpireFigures FiguresOfA() {
  // The parts add up: 40 in sight, 30 remembered and 50 from allies are the 120 explored. Keep
  // that when changing a figure, and change the expected texts of the tests below with it.
  rules::EmpireFigures f;
  f.WorldHexes = 2880;
  f.Explored = 120;
  f.InSight = 40;
  f.Remembered = 30;
  f.FromAllies = 50;
  // Small hexes, places and mines, in this order. The mines are the same in both sets, so the
  // outputs can be checked for a figure that does not differ beside two that do.
  f.Own = {25, 2, 1};
  f.OnFullMap = {26, 3, 1};  // a small hex concealed, a place where A has not been
  f.Changes = 4;
  f.FirstExplored = 7;
  f.OutOfSight = 9;
  f.Forgotten = 1;
  return f;
}

std::vector<EmpireSummary> Empires() {
  rules::EmpireFigures b;
  b.WorldHexes = 2880;
  // All that B has explored is in sight and new this turn, so its remembered and allied figures
  // stay 0.
  b.Explored = b.InSight = b.FirstExplored = 60;
  // Equal sets: nothing about the full map may be said of B.
  b.Own = b.OnFullMap = {10, 1, 0};
  rules::EmpireFigures c;
  c.WorldHexes = 2880;
  // The two flags are first map and owns nothing. B has only the first, C both, so each can be
  // seen to work alone.
  return {{'A', false, false, FiguresOfA()}, {'B', true, false, b}, {'C', true, true, c}};
}

// The three flags are old game, remember and forget; the two short texts after them stand for the
// hashes of the sightings and of the players file. A share of A and B is written A:B.
const TurnInputs Inputs{"welt.map", "zug3", "sicht.txt", "spieler.txt", {{'A', 'B'}, {'C', 'A'}},
                        false,      true,   false,       "5e1f",        "a9b0"};

TEST(TurnSummary, TheJsonNamesEveryInputAndEveryFigure) {
  // The whole text is compared, so the order of the members counts too. Only A has
  // "holds_on_full_map", because only its two sets of holdings differ.
  EXPECT_EQ(
      TurnJson(4, Inputs, Empires()),
      R"({"turn":4,"inputs":{"map":"welt.map","previous":"zug3","sightings":"sicht.txt",)"
      R"("players":"spieler.txt","shares":["A:B","C:A"],"sightings_sha256":"5e1f",)"
      R"("players_sha256":"a9b0"},"old_game":false,"remember":true,)"
      R"("forget":false,"empires":[)"
      R"({"empire":"A","explored":120,"in_sight":40,"remembered":30,"from_allies":50,"changes":4,)"
      R"("first_explored":7,"out_of_sight":9,"forgotten":1,"first_map":false,"owns_nothing":false,)"
      R"("holds":{"small_hexes":25,"places":2,"mines":1},)"
      R"("holds_on_full_map":{"small_hexes":26,"places":3,"mines":1}},)"
      R"({"empire":"B","explored":60,"in_sight":60,"remembered":0,"from_allies":0,"changes":0,)"
      R"("first_explored":60,"out_of_sight":0,"forgotten":0,"first_map":true,"owns_nothing":false,)"
      R"("holds":{"small_hexes":10,"places":1,"mines":0}},)"
      R"({"empire":"C","explored":0,"in_sight":0,"remembered":0,"from_allies":0,"changes":0,)"
      R"("first_explored":0,"out_of_sight":0,"forgotten":0,"first_map":true,"owns_nothing":true,)"
      R"("holds":{"small_hexes":0,"places":0,"mines":0}}]})"
      "\n");
}

TEST(TurnSummary, TheTextSaysTheInputsAndTheFullMapWhereItDiffers) {
  // The remark on the full map gives all three figures as soon as one differs, so A's mines are
  // repeated though they are equal. C shows that both remarks can follow each other on one line.
  const std::string table =
      "\nEmpire  explored  in sight  remembered  changes  land  places  mines\n"
      "A            120        40          30        4    25       2      1"
      "  on the full map: land 26, places 3, mines 1\n"
      "B             60        60           0        0    10       1      0"
      "  first map (no last player map: present contents shown)\n"
      "C              0         0           0        0     0       0      0"
      "  first map (no last player map: present contents shown)  owns nothing\n";
  EXPECT_EQ(TurnText(4, Inputs, Empires()),
            "Turn 4\nMap: welt.map\nPrevious: zug3\nSightings: sicht.txt (sha256 5e1f)\n"
            "Players: spieler.txt (sha256 a9b0)\nShares: A:B C:A\n"
            "Explored small hexes out of sight show the last player map.\n" +
                table);
  // Remember is off and forget on, which swaps the sentence about hexes out of sight. Without
  // sightings the line says none and has no hash, while players and shares lose their lines
  // altogether. With no empires the heading of the table still stands.
  TurnInputs forgot{"welt.map", "zug3", "", "", {}, false, false, true};
  EXPECT_EQ(TurnText(4, forgot, {}),
            "Turn 4\nMap: welt.map\nPrevious: zug3\nSightings: none\n"
            "Remembering stopped on purpose (--forget): explored small hexes out of sight show\n"
            "the present map.\n"
            "\nEmpire  explored  in sight  remembered  changes  land  places  mines\n");
}

TEST(TurnSummary, WhetherTheLastTurnRemembered) {
  // The optional keeps a clear no apart from no answer. Only a true or false at the top level
  // counts: a plain search for the key would be misled by the one inside "inputs" or by the map
  // name that contains it. A text that is cut short or goes on after its end gives no answer, even
  // if the key was already read. The first two cases tie the reading to what TurnJson writes.
  struct Case {
    std::string Text;
    std::optional<bool> Remembers;
  } cases[] = {
      {TurnJson(4, Inputs, Empires()), true},
      {TurnJson(4, {"w", "", "", "", {}, false, false, true}, {}), false},
      {R"( { "remember" : true } )", true},
      {R"({"inputs":{"remember":true},"remember":false})", false},
      {R"({"inputs":{"map":"\"remember\":true"}})", std::nullopt},
      {R"({"remember":true)", std::nullopt},
      {R"({"remember":"yes"})", std::nullopt},
      {R"({"remember":true} x)", std::nullopt},
      {"", std::nullopt},
      {std::string(100, '['), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(SummaryRemembers(c.Text), c.Remembers) << c.Text;
}

TEST(MasterPage, EachColumnItsOwnFigureTheFullMapsBeside) {
  const std::string page = MasterPage("TARVOLAN", 4, Empires(), {}, 0, 0);
  // The rows below are checked against this order of columns. Remembered, allied and forgotten
  // hexes have no column of their own.
  EXPECT_NE(page.find("<th>Reich</th><th>erforscht</th><th>im Blick</th><th>Kleinfelder</th>"
                      "<th>Orte</th><th>Minen</th><th>Änderungen</th><th>neu erkundet</th>"
                      "<th>aus der Sicht</th><th>Bericht</th>"),
            std::string::npos)
      << page;
  // Brackets appear only where the full map differs: 26 beside 25 and 3 beside 2, but the mines
  // are a bare 1.
  EXPECT_NE(page.find("<tr><td>A</td><td class=\"zahl\">120 von 2880</td><td class=\"zahl\">40</td>"
                      "<td class=\"zahl\">25 (ganze Karte: 26)</td>"
                      "<td class=\"zahl\">2 (ganze Karte: 3)</td><td class=\"zahl\">1</td>"
                      "<td class=\"zahl\">4</td><td class=\"zahl\">7</td><td class=\"zahl\">9</td>"
                      "<td><a href=\"A.html\">A.html</a></td></tr>"),
            std::string::npos)
      << page;
  // On a first map the column of changes holds words in place of a number; the other figures stay.
  EXPECT_NE(page.find("<tr><td>B</td><td class=\"zahl\">60 von 2880</td><td class=\"zahl\">60</td>"
                      "<td class=\"zahl\">10</td><td class=\"zahl\">1</td><td class=\"zahl\">0</td>"
                      "<td>erste Karte</td><td class=\"zahl\">60</td><td class=\"zahl\">0</td>"),
            std::string::npos)
      << page;
}

// Each figure's change since the last turn, counted on the full map: A
// grew, B lost, C was not in the last turn; and the link to its page.
TEST(MasterPage, EachFigureWithItsChangeSinceTheLastTurn) {
  TurnRecord before;
  before.Turn = 3;
  // Small hexes, explored and places, in this order. A's changes are 26 - 20 = +6, 120 - 100 = +20
  // and 3 - 3 = ±0. Counted from its own holdings, 25 and 2, they would be +5 and −1, so the
  // figures tell which set was used.
  before.Empires = {{'A', 20, 100, 3}, {'B', 12, 60, 1}};
  const std::string page =
      MasterPage("TARVOLAN", 4, Empires(), {}, 0, 0, {&before, "../zug%203/index.html"});
  // The address goes into the link as it was given, with its %20, and the number in the text is
  // that of the earlier record.
  EXPECT_NE(page.find("<p><a id=\"letzter-zug\" href=\"../zug%203/index.html\">Der letzte Zug "
                      "(3)</a></p>"),
            std::string::npos)
      << page;
  // The hexes in sight carry no change, since the record of the last turn has no such figure.
  EXPECT_NE(page.find("<tr><td>A</td><td class=\"zahl\">120 von 2880<span class=\"seit\"> (+20)"
                      "</span></td><td class=\"zahl\">40</td><td class=\"zahl\">25 (ganze "
                      "Karte: 26)<span class=\"seit\"> (+6)</span></td><td class=\"zahl\">2 "
                      "(ganze Karte: 3)<span class=\"seit\"> (±0)</span></td>"),
            std::string::npos)
      << page;
  // A loss is written with the minus sign −, not with a hyphen, so a search for "(-2)" would not
  // find it.
  EXPECT_NE(page.find("<tr><td>B</td><td class=\"zahl\">60 von 2880<span class=\"seit\"> (±0)"
                      "</span></td><td class=\"zahl\">60</td><td class=\"zahl\">10<span "
                      "class=\"seit\"> (−2)</span></td><td class=\"zahl\">1<span "
                      "class=\"seit\"> (±0)</span></td>"),
            std::string::npos)
      << page;
  // An empire that the earlier record lacks is marked as new instead of being counted up from 0.
  EXPECT_NE(page.find("<tr><td>C</td><td class=\"zahl\">0 von 2880<span class=\"seit\"> (neu)"),
            std::string::npos)
      << page;
  // Without the last turn, none of it.
  const std::string alone = MasterPage("TARVOLAN", 4, Empires(), {}, 0, 0);
  // The id and the whole class attribute occur in the markup only, so a style rule for the class
  // would not disturb these checks.
  EXPECT_EQ(alone.find("letzter-zug"), std::string::npos);
  EXPECT_EQ(alone.find("class=\"seit\""), std::string::npos);
}

TEST(MessageBody, TheFiguresOfTheReport) {
  rules::EmpireTurn t;
  t.Kennung = 'A';
  t.Turn = 4;
  t.Figures = FiguresOfA();
  t.Changes.FirstMap = false;
  const OutboxSender sender{{"Spielleitung", "sl@example.org"}, "TARVOLAN", ""};
  const PlayerEntry anna{'A', "Anna", "anna@example.org", 1};
  const std::string files =
      "A.html  der ganze Bericht: Karte, Besitz, Orte, Minen, Legende;\n"
      "        öffnet sich in jedem Browser, auch ohne Netz\n";
  // The player is told his own holdings, 25 and 2. The 26 and 3 of the full map would give away a
  // concealed hex and a place he has not seen. The last argument, true here, adds the line for the
  // picture.
  EXPECT_EQ(MessageBody(sender, anna, t, true),
            "Hallo Anna,\n\nanbei der Bericht zu Zug 4 von TARVOLAN für Reich A.\n"
            "Erforscht: 120 von 2880 Kleinfeldern.  Besitz: 25 Kleinfelder, 2 Orte, 1 Minen.\n"
            "Änderungen seit dem letzten Zug: 4 (im Bericht unter „Änderungen“).\n"
            "Zum ersten Mal erkundet: 7 Kleinfelder.  Aus der Sicht geraten: 9 Kleinfelder.\n\n" +
                files +
                "A.png   die Karte als Bild\nA.map   die Spielerkarte für das Kartenprogramm\n");
  // The first map replaces both the line of changes and the line of newly explored and lost hexes,
  // although the figures are still set.
  t.Changes.FirstMap = true;
  const PlayerEntry nameless{'A', "", "a@example.org", 1};
  EXPECT_EQ(MessageBody(sender, nameless, t, false),
            "Hallo,\n\nanbei der Bericht zu Zug 4 von TARVOLAN für Reich A.\n"
            "Erforscht: 120 von 2880 Kleinfeldern.  Besitz: 25 Kleinfelder, 2 Orte, 1 Minen.\n"
            "Dies ist die erste Karte des Reiches.\n\n" +
                files + "A.map   die Spielerkarte für das Kartenprogramm\n");
}

// With a players file each empire's record says who was sent what, or
// why nothing.
TEST(TurnSummary, TellsWhatEachPlayerWasSentOrWhyNothing) {
  std::vector<EmpireSummary> empires = Empires();
  empires[0].Message = MessageRecord{true,           "Jürgen", "j@example.org",
                                     "outbox/A.eml", 900,      {{"A.html", 300}, {"A.map", 200}}};
  // A record left at its defaults means that the empire is not in the list of players. That is not
  // the same as no record, as with C, for which nothing is written at all.
  empires[1].Message = MessageRecord{};
  const std::string json = TurnJson(4, Inputs, empires);
  EXPECT_NE(json.find(R"("message":{"player":"Jürgen","address":"j@example.org",)"
                      R"("file":"outbox/A.eml","bytes":900,"attachments":[{"file":"A.html",)"
                      R"("bytes":300},{"file":"A.map","bytes":200}],"none_because":null}})"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find(R"("message":{"player":null,"address":null,"file":null,"bytes":null,)"
                      R"("attachments":[],"none_because":"nicht in der Spielerliste"}})"),
            std::string::npos)
      << json;
  // Empires are written in order, so a message after the start of C's object would be C's own.
  EXPECT_EQ(json.find(R"("empire":"C")") < json.rfind("\"message\""), false)
      << "C, in no record, has none";
  const std::string text = TurnText(4, Inputs, empires);
  // Comparing the end of the text also shows that no line for C follows B's.
  EXPECT_TRUE(
      text.ends_with("\nMessages\n"
                     "A  Jürgen <j@example.org>  outbox/A.eml (900 bytes): A.html 300, "
                     "A.map 200\n"
                     "B  nicht in der Spielerliste\n"))
      << text;
}

}  // namespace
}  // namespace report
