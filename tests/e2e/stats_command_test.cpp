// tarchart stats through the executable: the text is the statistics screen
// of menu item 6 for every empire, and CSV and JSON carry the same figures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/menu_screen.h"
#include "model/map_image.h"
#include "model/world.h"
#include "support/map_fixture.h"
#include "support/script_run.h"

namespace {

using model::Cell;

// Empire A with places of every sort, a kind-0 record and every mine; B and
// C with little; the rest of the world nobody's.
model::World Empires() {
  model::World w = fixture::BlankWorld(4, 2);
  for (int n = 1; n <= 12; ++n) Cell(w, 1, 1, n) = {0x42, 0, 0, 0, 0, 'A'};
  for (int m = 1; m <= 7; ++m) Cell(w, 2, 1, m) = {0x88, model::OrteWord(0, m), 0, 0, 0, 'A'};
  Cell(w, 2, 2, 5) = {0x26, 0, 0, 0, 0, 'B'};
  Cell(w, 3, 1, 9) = {0x32, 0, 0, 0, 0, 'C'};  // laid waste: under no terrain
  for (int kind = 1; kind <= 6; ++kind) {
    Cell(w, 1, 1, kind).Orte = uint16_t(kind * 100);
    w.Orte[kind * 100] = {uint8_t(kind), 'A', "Ort " + std::to_string(kind), 1, 1, uint8_t(kind)};
  }
  w.Orte[1000] = {0, 'A', "Geist", 0, 0, 0};
  w.Orte[7] = {2, 'B', "Fremde Stadt", 1, 1, 12};  // on A's hex, but B's place
  return w;
}

// Menu item 6's screen for one empire, rows 1..25 as the text dump gives them.
std::vector<std::string> MenuReport(scriptrun::ScriptRun& run, char empire) {
  EXPECT_EQ(run.Run("type 6\nline welt.map\nline " + std::string(1, empire) +
                    "\ntextdump report.txt\ntype x\ntype 9\n"),
            0)
      << run.Stderr;
  return e2e::DumpRows(run.ReadFile("report.txt"));
}

// The command's text as rows with trailing blanks removed, made 25 long.
std::vector<std::string> CommandRows(const std::string& text) {
  std::vector<std::string> rows = e2e::DumpRows(text);
  for (std::string& row : rows) row.erase(row.find_last_not_of(' ') + 1);
  rows.resize(25);
  return rows;
}

TEST(StatsCommand, TextIsTheStatisticsScreenOfEveryEmpire) {
  for (bool demo : {false, true}) {
    SCOPED_TRACE(demo ? "demo world" : "small world");
    scriptrun::ScriptRun run;
    if (demo)
      ASSERT_EQ(run.RunArguments({"demo", "welt.map", "--seed", "5"}), 0) << run.Stderr;
    else
      run.WriteFile("welt.map", model::EncodeMap(Empires()));
    std::string all;
    for (char empire : {'A', 'B', 'C'}) {
      ASSERT_EQ(run.RunArguments({"stats", "welt.map", "--empire", std::string(1, empire)}), 0)
          << run.Stderr;
      const std::string text = run.Stdout;
      all += text;
      EXPECT_EQ(CommandRows(text), MenuReport(run, empire)) << empire;
    }
    // Without --empire, every empire that owns something, in order.
    ASSERT_EQ(run.RunArguments({"stats", "welt.map"}), 0) << run.Stderr;
    EXPECT_EQ(run.Stdout, all);
  }
}

TEST(StatsCommand, CsvAndJsonCarryTheFigures) {
  scriptrun::ScriptRun run;
  run.WriteFile("welt.map", model::EncodeMap(Empires()));
  ASSERT_EQ(run.RunArguments({"stats", "welt.map", "--format", "csv"}), 0) << run.Stderr;
  const std::vector<std::string> rows = e2e::DumpRows(run.Stdout);
  ASSERT_EQ(rows.size(), 4u) << run.Stdout;
  EXPECT_EQ(rows[0],
            "empire,ice_desert,lowland,lowland_forest,lowland_desert,lowland_swamp,"
            "lowland_ice_desert,lowland_jungle,highland,highland_forest,highland_desert,"
            "highland_swamp,highland_ice_desert,hills,hills_forest,hills_desert,hills_swamp,"
            "hills_ice_desert,mountains,glacier,volcano,castles,towns,fortress_towns,capitals,"
            "fortress_capitals,ruins,gold_mines,silver_mines,tin_mines,copper_mines,iron_mines,"
            "unknown_mines");
  EXPECT_EQ(rows[1], "A,0,0,0,0,0,0,0,12,0,0,0,0,0,0,0,0,0,7,0,0,1,1,1,1,1,1,1,1,1,1,1,1");
  EXPECT_EQ(rows[2], "B,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0");
  EXPECT_EQ(rows[3], "C,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");

  ASSERT_EQ(run.RunArguments({"stats", "welt.map", "--format=json", "--empire", "b"}), 0)
      << run.Stderr;
  EXPECT_EQ(run.Stdout,
            "[\n {\"empire\": \"B\", \"terrains\": {\"ice_desert\": 0, \"lowland\": 0, "
            "\"lowland_forest\": 0, \"lowland_desert\": 0, \"lowland_swamp\": 0, "
            "\"lowland_ice_desert\": 1, \"lowland_jungle\": 0, \"highland\": 0, "
            "\"highland_forest\": 0, \"highland_desert\": 0, \"highland_swamp\": 0, "
            "\"highland_ice_desert\": 0, \"hills\": 0, \"hills_forest\": 0, \"hills_desert\": 0, "
            "\"hills_swamp\": 0, \"hills_ice_desert\": 0, \"mountains\": 0, \"glacier\": 0, "
            "\"volcano\": 0}, \"places\": [{\"number\": 7, \"kind\": \"town\", \"name\": "
            "\"Fremde Stadt\"}], \"mines\": []}\n]\n");
  ASSERT_EQ(run.RunArguments({"stats", "welt.map", "--format", "json", "--empire", "A"}), 0);
  EXPECT_NE(run.Stdout.find("{\"number\": 1000, \"kind\": null, \"name\": \"Geist\"}"),
            std::string::npos)
      << run.Stdout;
  EXPECT_NE(run.Stdout.find("\"mines\": [\"gold\", \"silver\", \"tin\", \"copper\", \"iron\", "
                            "\"unknown\"]"),
            std::string::npos)
      << run.Stdout;
}

}  // namespace
