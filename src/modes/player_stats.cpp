// Menu item 6: what one empire holds, on one text screen.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/terrain_catalogue.h"
#include "modes/map_dialogs.h"
#include "modes/modes.h"
#include "platform/cp437.h"
#include "shell/console.h"

namespace modes {

namespace {

constexpr int FirstLand = 3, LastTerrain = 22;  // sea (1 and 2) is not counted
constexpr int ListColumn = 35;

constexpr std::string_view KindTags[7] = {"", " B   ", " S   ", " FS  ", " HS  ", " FHS ", " R   "};

// Small hexes of the player per terrain sequence number; a world holds at
// most 54,432 small hexes, more than a 16-bit counter takes.
std::array<uint32_t, LastTerrain + 1> CountTerrains(const model::World& w, char player) {
  std::array<uint32_t, LastTerrain + 1> counts{};
  std::array<int, 256> sequence{};  // terrain code -> sequence number, 0 if not counted
  for (int k = FirstLand; k <= LastTerrain; ++k) sequence[model::GetTType(k)] = k;
  for (const model::CourierKarte& block : w.Map)
    for (const model::HexFeld& h : block.Map)
      if (h.Besitzer == player && sequence[h.Terrain] != 0) ++counts[sequence[h.Terrain]];
  return counts;
}

void ListPlaces(const model::World& w, char player) {
  for (int i = 1; i <= model::Places; ++i) {
    const model::Ort& o = w.Orte[i];
    if (o.Besitzer != player) continue;
    console::GotoXY(ListColumn, console::WhereY());
    if (o.OrtType >= 1 && o.OrtType <= 6) {
      console::WriteNumber(i, 3);
      console::Write(KindTags[o.OrtType]);
    }
    console::Write(o.Name);
    console::WriteLn();
  }
}

// Gem mines are not listed.
void ListMines(const model::World& w, char player) {
  for (int cx = 1; cx <= w.MapXSize; ++cx)
    for (int cy = 1; cy <= w.MapYSize; ++cy)
      for (int ch = 1; ch <= model::SmallHexes; ++ch) {
        const model::HexFeld& h = model::Cell(w, cx, cy, ch);
        uint8_t mine = model::MineCode(h.Orte);
        if (mine < 2 || h.Besitzer != player) continue;
        console::GotoXY(ListColumn, console::WhereY());
        console::Write(model::GetTString(model::CatMine, mine));
        console::WriteLn();
      }
}

}  // namespace

void PlayerStats(model::World& w) {
  std::string fileName;
  if (!modes::LoadMap(w, fileName)) return;
  console::WriteLn();
  console::Write("  Statistik für welchen Spieler : "_cp);
  char player = console::UpCase(console::ReadFirstChar());
  auto counts = CountTerrains(w, player);

  console::ClrScr();
  console::WriteLn();
  console::Write("Statistik für Spieler "_cp);
  console::Write(std::string_view(&player, 1));
  console::WriteLn();
  for (int k = FirstLand; k <= LastTerrain; ++k) {
    std::string name = model::GetTString(model::CatTerrain, k);
    console::Write(std::string(25 - name.size(), ' ') + name + " : ");
    console::WriteNumber(counts[k]);
    console::WriteLn();
  }
  console::GotoXY(1, 3);
  ListPlaces(w, player);
  ListMines(w, player);
  console::ReadKey();
}

}  // namespace modes
