// Names typed in the program reach the file system in its own encoding
// (UTF-8), both ways: what the program creates under "Kärtchen" is
// "Kärtchen" to every other program, and a file made elsewhere under an
// umlaut name opens by typing that name.  What the program shows stays as
// typed.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "e2e/menu_screen.h"
#include "model/map_image.h"
#include "model/world.h"
#include "support/map_fixture.h"
#include "support/script_run.h"

namespace {

std::set<std::string> FilesIn(const scriptrun::ScriptRun& run) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(run.Dir()))
    if (e.path().extension() != ".txt") names.insert(e.path().filename().string());
  return names;
}

TEST(FileNames, ANewMapIsCreatedUnderItsNameAsTyped) {
  scriptrun::ScriptRun run;
  ASSERT_EQ(run.Run("type 1\nline 2\nline 1\nline j\nline Kärtchen für Öl & Maß.map\ntype 9\n"), 0)
      << run.Stderr;
  EXPECT_EQ(FilesIn(run), std::set<std::string>{"Kärtchen für Öl & Maß.map"});
  EXPECT_EQ(run.ReadBytes("Kärtchen für Öl & Maß.map").size(), 46692u);

  // Saved again under the same name, it is asked about and replaced.
  ASSERT_EQ(run.Run("type 1\nline 2\nline 1\nline j\nline Kärtchen für Öl & Maß.map\n"
                    "expect 21   Wirklich überschreiben (j/n) :\nline j\ntype 9\n"),
            0)
      << run.Stderr;
  EXPECT_EQ(FilesIn(run), std::set<std::string>{"Kärtchen für Öl & Maß.map"});
}

TEST(FileNames, FilesMadeElsewhereOpenByTheirNames) {
  model::World w = fixture::BlankWorld(2, 1);
  model::Cell(w, 1, 1, 1) = {0x22, 0, 0, 0, 0, 'Q'};
  scriptrun::ScriptRun run;
  run.WriteFile("Straße nach Süden.map", model::EncodeMap(w));
  std::vector<uint8_t> turn{2, 1};
  turn.resize(2 + 2 * 6);
  run.WriteFile("Grüße", turn);
  ASSERT_EQ(run.Run("type 6\nline Straße nach Süden.map\nline q\n"
                    "expect 4                  Tiefland : 1\ntype x\n"
                    "type 5\nline Straße nach Süden.map\nline q\nline Spieler-Ä.map\n"
                    "line Grüße\nline Zug-ß\nclick 600 400\nclick 600 440\nmove 600 440\n"
                    "type 2\nline Größe.map\ntextdump menu.txt\ntype 9\n"),
            0)
      << run.Stderr;
  EXPECT_EQ(FilesIn(run),
            (std::set<std::string>{"Straße nach Süden.map", "Grüße", "Spieler-Ä.map", "Zug-ß"}));
  EXPECT_EQ(run.ReadBytes("Spieler-Ä.map").size(), 46692u);
  EXPECT_EQ(run.ReadBytes("Zug-ß").size(), 14u);
  // The name shown is the name typed.
  std::vector<std::string> menu = e2e::MenuRows();
  menu[14] = "  Größe.map: Datei nicht gefunden";
  EXPECT_EQ(e2e::DumpRows(run.ReadFile("menu.txt")), menu);
}

}  // namespace
