// Menu item 6: what one empire holds, on one text screen.

#include <string>
#include <string_view>

#include "model/terrain_catalogue.h"
#include "modes/map_dialogs.h"
#include "modes/modes.h"
#include "platform/cp437.h"
#include "rules/empire_stats.h"
#include "shell/console.h"

namespace modes {

namespace {

// The terrain rows use 25 columns for the name and 3 for " : ", which leaves columns 29 to 34 for
// the number.
constexpr int ListColumn = 35;

// An entry of the place or mine list, beside the terrain rows from row 3 on.
void ListEntry(const std::string& entry) {
  // Only the column is set; the row comes from the WriteLn of the entry before.
  console::GotoXY(ListColumn, console::WhereY());
  console::Write(entry);
  console::WriteLn();
}

}  // namespace

void PlayerStats(model::World& w) {
  std::string fileName;
  if (!modes::LoadMap(w, fileName)) return;
  console::WriteLn();
  console::Write("  Statistik für welchen Spieler : "_cp);
  char player = console::UpCase(console::ReadFirstChar());
  const rules::EmpireStats stats = rules::ComputeEmpireStats(w, player);

  console::ClrScr();
  console::WriteLn();
  console::Write("Statistik für Spieler "_cp);
  console::Write(std::string_view(&player, 1));
  console::WriteLn();
  for (int k = rules::FirstCountedTerrain; k <= rules::LastCountedTerrain; ++k) {
    std::string name = model::GetTString(model::CatTerrain, static_cast<uint8_t>(k));
    // Right-aligns the name: 8 characters get 17 blanks in front. The count is unsigned, so a name
    // must not exceed 25 characters.
    console::Write(std::string(25 - name.size(), ' ') + name + " : ");
    console::WriteNumber(stats.Terrains[k]);
    console::WriteLn();
  }
  // Back to the first terrain row; the mines then follow directly below the places.
  console::GotoXY(1, 3);
  for (int i : stats.Places) ListEntry(rules::PlaceEntry(w, i));
  for (uint8_t mine : stats.Mines) ListEntry(model::GetTString(model::CatMine, mine));
  console::ReadKey();
}

}  // namespace modes
