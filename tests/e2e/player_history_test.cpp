// Each player's report carries his own figures over the turns: L.json's
// "history" grows by one turn a turn from last turn's L.json, an older
// report gives its own figures, and the page charts them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/map_image.h"
#include "report/json_reader.h"
#include "support/chronicle_game.h"
#include "support/script_run.h"

namespace {

using scriptrun::ScriptRun;

// A report that does not parse fails the test with the file's name and the parser's reason, but
// the test runs on with a default JsonValue in its place.
report::JsonValue Json(const ScriptRun& run, const std::string& name) {
  std::string why;
  auto v = report::ParseJson(run.ReadFile(name), why);
  EXPECT_TRUE(v) << name << ": " << why;
  return v ? *v : report::JsonValue{};
}

// (turn, small hexes, explored) as the report of that turn states them.
using Point = std::tuple<int64_t, int64_t, int64_t>;

// Works the figures out without looking at "history", so that the tests compare one part of a
// report with another. The small hexes are summed over the terrains: counts of 40, 7 and 3 give
// 50.
Point OwnFigures(const ScriptRun& run, const std::string& file) {
  const report::JsonValue r = Json(run, file);
  int64_t hexes = 0;
  for (const report::JsonValue& t : r.Find("holdings")->Find("terrains")->Items())
    hexes += *t.Find("count")->Integer();
  return {*r.Find("turn")->Integer(), hexes, *r.Find("explored")->Integer()};
}

std::vector<Point> History(const ScriptRun& run, const std::string& file) {
  std::vector<Point> points;
  const report::JsonValue r = Json(run, file);
  const report::JsonValue* h = r.Find("history");
  // A report without "history" gives an empty list, which fails the caller's comparison instead of
  // a null pointer being followed.
  if (!h) return points;
  for (const report::JsonValue& p : h->Items()) {
    // Items() of an object counts its members, so a fourth figure in a point fails here even when
    // the three read below are right.
    EXPECT_EQ(p.Items().size(), 3u) << "turn, small hexes and explored, nothing else";
    points.emplace_back(*p.Find("turn")->Integer(), *p.Find("small_hexes")->Integer(),
                        *p.Find("explored")->Integer());
  }
  return points;
}

class PlayerHistory : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::vector<model::World> worlds = chronicle_game::Worlds(3);
    for (int t = 1; t <= 3; ++t)
      run_.WriteFile("w" + std::to_string(t) + ".map", model::EncodeMap(worlds[t - 1]));
  }
  // An empty previous leaves --previous out, as for a first turn. When the run fails, the ASSERT
  // leaves just this helper, and the test goes on to its own checks.
  void Play(int t, const std::string& previous, const std::string& out) {
    std::vector<std::string> line{
        "turn",         "w" + std::to_string(t) + ".map", "--out", out, "--turn", std::to_string(t),
        "--no-pictures"};
    if (!previous.empty()) line.insert(line.end(), {"--previous", previous});
    ASSERT_EQ(run_.RunArguments(line), 0) << run_.Stderr;
  }
  ScriptRun run_;
};

// Turn 3 is given t2 alone, so turn 1's figures can reach t3 only through the history that t2
// wrote.
TEST_F(PlayerHistory, GrowsByOneTurnATurnWithHisOwnFiguresOnly) {
  Play(1, "", "t1");
  Play(2, "t1", "t2");
  Play(3, "t2", "t3");
  for (char k : {'A', 'B'}) {
    const std::string l(1, k);
    const std::vector<Point> expected{OwnFigures(run_, "t1/" + l + ".json"),
                                      OwnFigures(run_, "t2/" + l + ".json"),
                                      OwnFigures(run_, "t3/" + l + ".json")};
    EXPECT_EQ(History(run_, "t1/" + l + ".json"), (std::vector<Point>{expected[0]})) << k;
    EXPECT_EQ(History(run_, "t3/" + l + ".json"), expected) << k;
    // The page's charts hold the same figures.
    const std::string page = run_.ReadFile("t3/" + l + ".html");
    // Joined by commas in the order of the turns: 10, 12 and 15 small hexes must stand in the page
    // as "10,12,15".
    const std::string values = std::to_string(std::get<1>(expected[0])) + "," +
                               std::to_string(std::get<1>(expected[1])) + "," +
                               std::to_string(std::get<1>(expected[2]));
    EXPECT_NE(page.find("id=\"verlauf-kleinfelder\""), std::string::npos);
    EXPECT_NE(page.find("data-empire=\"" + l + "\" data-values=\"" + values + "\""),
              std::string::npos)
        << values;
    EXPECT_EQ(page.find("data-empire=\"" + std::string(1, k == 'A' ? 'B' : 'A')), std::string::npos)
        << "no series of another empire";
  }
  // A conquers in turn 2 and 3: its small hexes grow.
  const std::vector<Point> a = History(run_, "t3/A.json");
  // Strictly less, because a count stuck at one value would satisfy the equalities above.
  EXPECT_LT(std::get<1>(a[0]), std::get<1>(a[2]));
}

TEST_F(PlayerHistory, AnOlderReportGivesItsOwnFiguresAndABrokenOneStartsAgain) {
  Play(1, "", "t1");
  const Point first = OwnFigures(run_, "t1/A.json");
  // A report from before the history: the same text without it.
  std::string older = run_.ReadFile("t1/A.json");
  // The cut relies on "history" being the report's last member: everything from its comma on is
  // dropped, and the "}" added below closes the outer object again.
  const std::size_t at = older.find(",\"history\":");
  ASSERT_NE(at, std::string::npos);
  older = older.substr(0, at) + "}\n";
  run_.WriteFile("t1/A.json", older);
  // Ends in the middle of a point, so it is no valid JSON. The run must still succeed, and B's
  // history then begins with turn 2.
  run_.WriteFile("t1/B.json", std::string("{\"history\": [{\"turn\": 1"));
  Play(2, "t1", "t2");
  EXPECT_EQ(History(run_, "t2/A.json"), (std::vector<Point>{first, OwnFigures(run_, "t2/A.json")}));
  EXPECT_EQ(History(run_, "t2/B.json"), (std::vector<Point>{OwnFigures(run_, "t2/B.json")}));
}

TEST_F(PlayerHistory, KeepsNoTurnFromTheFutureOrTwice) {
  Play(1, "", "t1");
  // Last turn's report claims turn 1 twice and a turn 5.
  run_.WriteFile("t1/A.json",
                 std::string("{\"history\": [{\"turn\": 1, \"small_hexes\": 7, \"explored\": 9}, "
                             "{\"turn\": 1, \"small_hexes\": 8, \"explored\": 9}, "
                             "{\"turn\": 5, \"small_hexes\": 1, \"explored\": 1}]}"));
  Play(2, "t1", "t2");
  // Of the two entries for turn 1 the first stays, with 7 small hexes and not 8; turn 5 lies after
  // the turn being played and is dropped.
  EXPECT_EQ(History(run_, "t2/A.json"),
            (std::vector<Point>{{1, 7, 9}, OwnFigures(run_, "t2/A.json")}));
}

}  // namespace
