// What a player's report holds: only what his player map shows, every text
// of the map escaped, his holdings as the statistics count them.

#include "report/player_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/map_image.h"
#include "model/terrain_catalogue.h"
#include "platform/cp437.h"
#include "report/outbox.h"
#include "report/player_page.h"
#include "report/turn_reports.h"
#include "rules/game_turn.h"
#include "rules/ledger.h"
#include "support/map_fixture.h"

namespace report {
namespace {

constexpr const char* Hostile = "</script><img src=x onerror=alert(1)>";

// Empire A on great hex 1/1 with a place of its own named Hostile; far away
// on 5/3, where A has never been, B's town "Geheimort" with a mine, a place
// of A's own, and C's small hex with C's castle: a report made from the full
// map would name them, count A's second place, or say "Reich C".
model::World Fixture() {
  model::World w = fixture::BlankWorld(8, 4, model::GetTType(4));
  for (int n = 1; n <= model::SmallHexes; ++n) model::Cell(w, 1, 1, n).Besitzer = 'A';
  model::Cell(w, 1, 1, 20).Orte = model::OrteWord(1, 2);
  w.Orte[1] = {model::Burg, 'A', Hostile, 1, 1, 20};
  model::Cell(w, 5, 3, 10).Orte = model::OrteWord(2, 3);
  w.Orte[2] = {model::Stadt, 'B', "Geheimort", 5, 3, 10};
  model::Cell(w, 5, 3, 11).Orte = model::OrteWord(3, 0);
  w.Orte[3] = {model::Ruine, 'A', "Fernburg", 5, 3, 11};
  model::Cell(w, 5, 3, 12).Besitzer = 'C';
  fixture::PutPlace(w, 4, 5, 3, 12, "Cburg", model::Burg, 'C');
  return w;
}

struct NamedText {
  std::string Name, Text;
};

rules::EmpireTurn FirstTurnOfA(const model::World& full) {
  rules::EmpireHistory history;
  history.Explored.assign(rules::VisibSize(full.MapXSize, full.MapYSize), 0);
  history.Seen = rules::EmptyLedger(full.MapXSize, full.MapYSize, 0);
  rules::EmpireTurn t = rules::PlayEmpireTurn(full, 'A', {1, false}, std::move(history), {});
  t.Figures = rules::CountFigures(t, full);
  return t;
}

// What empire A's turn gives its player without a picture: the map, the
// statistics, the change list, the JSON, the page and the message.
std::vector<NamedText> TurnOf(const model::World& full) {
  const rules::EmpireTurn t = FirstTurnOfA(full);
  const PlayerReportFiles f = MakePlayerReport(t, {}, "TARVOLAN");
  const std::vector<uint8_t> map = model::EncodeMap(t.PlayerMap);
  const OutboxSender sender{{"", "sl@example.org"}, "TARVOLAN", ""};
  return {{"A.map", {map.begin(), map.end()}},
          {"A.txt", rules::StatsReportText(t.PlayerMap, t.Figures.Stats)},
          {"A.changes.txt", f.ChangesText},
          {"A.json", f.Json},
          {"A.html", f.Page},
          {"message", MessageBody(sender, {'A', "", "a@example.org", 1}, t, false)}};
}

TEST(PlayerReport, NothingOfWhatThePlayerHasNotSeenReachesHim) {
  for (const NamedText& f : TurnOf(Fixture())) {
    const std::string& text = f.Text;
    SCOPED_TRACE(f.Name);
    for (const char* secret : {"Geheimort", "Fernburg", "Cburg", "Reich C", "\"C\""})
      EXPECT_EQ(text.find(secret), std::string::npos) << secret;
  }
}

// Empire A holds 1/1 with one place and a gold mine; 1/1 and the small
// hexes two deep around it explored.
TEST(PlayerReport, ThePageAndTheMessageGiveTheCountedFigures) {
  const rules::EmpireTurn t = FirstTurnOfA(Fixture());
  ASSERT_EQ(t.Figures.Own, (rules::Holdings{48, 1, 1}));
  ASSERT_EQ(t.Figures.OnFullMap, (rules::Holdings{48, 2, 1}));
  const std::string explored = std::to_string(t.Figures.Explored);
  for (const NamedText& f : TurnOf(Fixture())) {
    SCOPED_TRACE(f.Name);
    if (f.Name == "A.html") {
      EXPECT_NE(f.Text.find("erforscht " + explored + " von 1536 Kleinfeldern"), std::string::npos);
      EXPECT_NE(
          f.Text.find("<th>zusammen</th><td class=\"zahl\" data-label=\"Kleinfelder\">48</td>"),
          std::string::npos);
    }
    if (f.Name == "A.json") {
      EXPECT_NE(f.Text.find("\"explored\":" + explored + ",\"in_sight\":" + explored + ","),
                std::string::npos);
    }
    if (f.Name == "message") {
      EXPECT_NE(f.Text.find("Erforscht: " + explored +
                            " von 1536 Kleinfeldern.  Besitz: 48 Kleinfelder, 1 Orte, 1 Minen."),
                std::string::npos);
    }
  }
}

// Turn 3 with memory: Hostile's castle in sight, a town on 5/3 seen in
// turn 1 and remembered.
TEST(PlayerPage, SaysWhenEachPlaceWasLastSeen) {
  const model::World full = Fixture();
  rules::EmpireHistory h;
  h.Explored = fixture::HexSet(full, {{5, 3, 10}});
  h.Seen = rules::EmptyLedger(full.MapXSize, full.MapYSize, 2);
  h.Seen.LastSeen[rules::VisibBit(full.MapXSize, 5, 3, 10)] = 1;
  h.LastMap = full;
  rules::EmpireTurn t = rules::PlayEmpireTurn(full, 'A', {3, true}, std::move(h), {});
  t.Figures = rules::CountFigures(t, full);
  const std::string page = MakePlayerReport(t, {}, "TARVOLAN").Page;
  EXPECT_NE(page.find("<td data-label=\"Name\">Geheimort</td><td data-label=\"Besitzer\">Reich "
                      "B</td><td data-label=\"Position\">5/3:10</td><td data-label=\"zuletzt "
                      "gesehen\">Zug 1</td>"),
            std::string::npos)
      << page;
  EXPECT_NE(page.find("<td data-label=\"Besitzer\">Reich A</td><td data-label=\"Position\">1/1:20"
                      "</td><td data-label=\"zuletzt gesehen\">jetzt</td>"),
            std::string::npos);
}

TEST(PlayerReport, MapTextsAreEscapedInThePageAndItsJson) {
  for (const NamedText& f : TurnOf(Fixture())) {
    const std::string& text = f.Text;
    if (f.Name == "A.html") {
      EXPECT_EQ(text.find("<img src=x"), std::string::npos);
      EXPECT_NE(text.find("&lt;/script&gt;&lt;img src=x onerror=alert(1)&gt;"), std::string::npos);
      // Only the page's own script and its data end a script element.
      std::size_t ends = 0;
      for (std::size_t at = text.find("</script>"); at != std::string::npos;
           at = text.find("</script>", at + 1))
        ++ends;
      EXPECT_EQ(ends, 0u);  // no picture: no map, no script, no data
    }
    if (f.Name == "A.json") {
      EXPECT_NE(text.find(R"("\u003c/script\u003e\u003cimg src=x onerror=alert(1)\u003e")"),
                std::string::npos);
    }
  }
}

TEST(PlayerPage, EveryPositionInTheChangeListIsALinkToTheMap) {
  const struct {
    std::string Text, Html;
  } cases[] = {
      {"  3/4:12 Gelände <x>",
       "  <a class=\"ort\" href=\"#karte\" data-at=\"3/4:12\">3/4:12</a> "
       "Gelände &lt;x&gt;"},
      {"in 2 Großfeldern: 1/1 42/27\n",
       "in 2 Großfeldern: <a class=\"ort\" href=\"#karte\" data-at=\"1/1\">1/1</a> "
       "<a class=\"ort\" href=\"#karte\" data-at=\"42/27\">42/27</a><br>\n"},
      // Not positions: a side list, a lone number, a slash without digits.
      {"Wälle 0,3 -> 1 ; 5/ x /7 a:3", "Wälle 0,3 -&gt; 1 ; 5/ x /7 a:3"},
      // A colon without a number after it stays outside the link.
      {"7/8: neu", "<a class=\"ort\" href=\"#karte\" data-at=\"7/8\">7/8</a>: neu"},
  };
  for (const auto& c : cases) EXPECT_EQ(LinkedChanges(c.Text), c.Html) << c.Text;
}

TEST(PlayerReport, HoldingsPlacesAndHexesOfThePlayerMap) {
  const model::World full = Fixture();
  rules::EmpireHistory history;
  history.Explored.assign(rules::VisibSize(full.MapXSize, full.MapYSize), 0);
  history.Seen = rules::EmptyLedger(full.MapXSize, full.MapYSize, 0);
  rules::EmpireTurn t = rules::PlayEmpireTurn(full, 'A', {1, false}, std::move(history), {});
  t.Figures = rules::CountFigures(t, full);
  const PlayerReport r = BuildPlayerReport("TARVOLAN", t, {});
  ASSERT_EQ(r.Terrains.size(), 1u);
  EXPECT_EQ(r.Terrains[0].Count, 48u);
  ASSERT_EQ(r.OwnPlaces.size(), 1u);  // Fernburg stands where A has not been
  EXPECT_EQ(r.OwnPlaces[0].Name, Hostile);
  ASSERT_EQ(r.Places.size(), 1u);
  EXPECT_EQ(PositionText(r.Places[0].At), "1/1:20");
  EXPECT_EQ(r.Places[0].LastSeen, 1);
  ASSERT_EQ(r.Mines.size(), 1u);
  EXPECT_EQ(r.Mines[0].Kind, "Gold");
  EXPECT_EQ(r.Hexes.size(), r.Explored);
  EXPECT_EQ(r.Hexes[static_cast<std::size_t>(r.Places[0].Hex)].At.N, 20);
  EXPECT_EQ(TerrainName(static_cast<uint8_t>(model::GetTType(4) | model::WasteMark)),
            "Tiefland, Ödland"_cp.str());
}

}  // namespace
}  // namespace report
