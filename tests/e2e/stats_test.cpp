#include <gtest/gtest.h>

#include "e2e/menu_screen.h"
#include "model/map_image.h"
#include "model/world.h"
#include "support/map_fixture.h"
#include "support/script_run.h"

namespace {

using model::Cell;

// The terrain name right-aligned to 25 columns, " : " and the count; the
// name is given as UTF-8, so its width is counted in characters.
std::string TerrainLine(const std::string& name, int count) {
  std::size_t width = 0;
  for (unsigned char c : name) width += (c & 0xC0) != 0x80;
  return std::string(25 - width, ' ') + name + " : " + std::to_string(count);
}

// The line continued at column 35 by a list entry.
std::string WithEntry(const std::string& line, const std::string& entry) {
  std::size_t width = 0;
  for (unsigned char c : line) width += (c & 0xC0) != 0x80;
  return line + std::string(34 - width, ' ') + entry;
}

// A 4 x 2 world in which empire A holds a few terrains, places and mines,
// and others hold things that must not be listed for A.
model::World EmpireWorld() {
  model::World w = fixture::BlankWorld(4, 2);
  auto own = [&](int gx, int gy, int n, uint8_t terrain, char owner, uint16_t orte = 0) {
    model::HexFeld& h = Cell(w, gx, gy, n);
    h.Terrain = terrain;
    h.Besitzer = owner;
    h.Orte = orte;
  };
  own(1, 1, 1, 0x06, 'A');
  own(4, 2, 48, 0x06, 'A');
  for (int n = 2; n <= 4; ++n) own(2, 1, n, 0x22, 'A');
  own(2, 2, 9, 0x8A, 'A');
  own(1, 2, 1, 0x00, 'A');  // sea is not counted
  own(1, 2, 2, 0x01, 'A');
  own(1, 2, 3, 0x32, 'A');  // laid waste: under no terrain
  own(3, 2, 7, 0x22, 'B');
  own(1, 1, 40, 0x42, 'A', model::OrteWord(0, 6));  // iron
  own(1, 2, 5, 0x42, 'A', model::OrteWord(7, 2));   // gold, with place 7 on it
  own(3, 1, 1, 0x42, 'A', model::OrteWord(0, 7));   // a mine code without a kind
  own(3, 1, 2, 0x42, 'A', model::OrteWord(0, 1));   // gems are not listed
  own(3, 1, 3, 0x42, 'B', model::OrteWord(0, 3));   // someone else's silver
  w.Orte[7] = {1, 'A', "Burgheim", 1, 2, 5};
  w.Orte[12] = {0, 'A', "Geist", 0, 0, 0};  // no kind: the name alone
  w.Orte[13] = {2, 'B', "Fremd", 2, 1, 2};  // on A's small hex, but B's place
  w.Orte[1000] = {5, 'A', "Kapitale", 2, 2, 9};
  return w;
}

const char* const Terrains[20] = {
    "Eiswüste",         "Tiefland",          "Tieflandwald", "Tieflandwüste", "Tieflandsumpf",
    "Tieflandeiswüste", "Tieflanddschungel", "Hochland",     "Hochlandwald",  "Hochlandwüste",
    "Hochlandsumpf",    "Hochlandeiswüste",  "Bergland",     "Berglandwald",  "Berglandwüste",
    "Berglandsumpf",    "Berglandeiswüste",  "Gebirge",      "Gletscher",     "Vulcan"};

TEST(PlayerStats, ReportOfOneEmpireToTheColumn) {
  scriptrun::ScriptRun run;
  run.WriteFile("reich.map", model::EncodeMap(EmpireWorld()));
  ASSERT_EQ(run.Run("type 6\n"
                    "line reich.map\n"
                    "expect 20   Name der Karte : reich.map\n"
                    "expect 21\n"
                    "expect 22   Statistik für welchen Spieler :\n"
                    "line a\n"
                    "textdump report.txt\n"
                    "type x\n"
                    "textdump menu.txt\n"
                    "type 9\n"),
            0)
      << run.Stderr;
  std::vector<std::string> expected(25);
  expected[1] = "Statistik für Spieler A";
  const int counts[20] = {2, 3, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  for (int k = 0; k < 20; ++k) expected[2 + k] = TerrainLine(Terrains[k], counts[k]);
  const char* entries[] = {"  7 B   Burgheim", "Geist",       "1000 FHS Kapitale",
                           "Mine : Eisen",     "Mine : Gold", "Mine : ?"};
  for (int i = 0; i < 6; ++i) expected[2 + i] = WithEntry(expected[2 + i], entries[i]);
  EXPECT_EQ(e2e::DumpRows(run.ReadFile("report.txt")), expected);
  EXPECT_EQ(e2e::DumpRows(run.ReadFile("menu.txt")), e2e::MenuRows());
  // The statistics change no file.
  EXPECT_EQ(run.ReadBytes("reich.map"), model::EncodeMap(EmpireWorld()));
}

TEST(PlayerStats, AnEmptyAnswerCountsNothing) {
  scriptrun::ScriptRun run;
  run.WriteFile("reich.map", model::EncodeMap(EmpireWorld()));
  ASSERT_EQ(run.Run("type 6\nline reich.map\nline\ntextdump report.txt\ntype x\ntype 9\n"), 0)
      << run.Stderr;
  auto rows = e2e::DumpRows(run.ReadFile("report.txt"));
  ASSERT_EQ(rows.size(), 25u);
  for (int k = 0; k < 20; ++k) EXPECT_EQ(rows[2 + k], TerrainLine(Terrains[k], 0));
  EXPECT_EQ(rows[22], "");
}

// A blank asks for the small hexes nobody owns: every free place adds a
// line, so the report scrolls and ends with the mines of unowned hexes.
TEST(PlayerStats, ABlankListsTheUnownedAndScrolls) {
  model::World w = fixture::BlankWorld(2, 1);
  Cell(w, 1, 1, 3).Orte = model::OrteWord(0, 4);
  Cell(w, 2, 1, 1).Orte = model::OrteWord(0, 5);
  scriptrun::ScriptRun run;
  run.WriteFile("leer.map", model::EncodeMap(w));
  ASSERT_EQ(run.Run("type 6\nline leer.map\nline  \ntextdump report.txt\ntype x\ntype 9\n"), 0)
      << run.Stderr;
  std::vector<std::string> expected(25);
  expected[22] = std::string(34, ' ') + "Mine : Zinn";
  expected[23] = std::string(34, ' ') + "Mine : Kupfer";
  EXPECT_EQ(e2e::DumpRows(run.ReadFile("report.txt")), expected);
}

TEST(PlayerStats, CountsTheWholeLargestWorld) {
  model::World w = fixture::BlankWorld(42, 27);
  for (auto& block : w.Map)
    for (auto& h : block.Map) h = {0x22, 0, 0, 0, 0, 'Z'};
  scriptrun::ScriptRun run;
  run.WriteFile("welt.map", model::EncodeMap(w));
  ASSERT_EQ(run.Run("type 6\nline welt.map\nline Z\ntextdump report.txt\ntype x\ntype 9\n"), 0)
      << run.Stderr;
  auto rows = e2e::DumpRows(run.ReadFile("report.txt"));
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(rows[3], TerrainLine("Tiefland", 54432));
}

}  // namespace
