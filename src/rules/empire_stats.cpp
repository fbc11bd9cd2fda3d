/*
 * Counts what one owner letter holds on a world and lays the result out as text.
 * ComputeEmpireStats gives the counts and lists; StatsReportRows turns them into code page 437
 * rows and needs the same world again for the places' names. StatsReportText only converts the
 * finished rows. The owner queries stand apart and share a table of 26 flags, which gives each
 * letter once and in order.
 */
#include "rules/empire_stats.h"

#include <string_view>

#include "model/terrain_catalogue.h"
#include "platform/cp437.h"

namespace rules {

namespace {

constexpr std::size_t ListColumn = 35;
constexpr std::size_t NameWidth = 25;

std::string Letters(const std::array<bool, 26>& owns) {
  std::string out;
  for (int i = 0; i < 26; ++i)
    if (owns[i]) out += static_cast<char>('A' + i);
  return out;
}

void Mark(std::array<bool, 26>& owns, char c) {
  if (model::IsEmpire(c)) owns[c - 'A'] = true;
}

// The number right-aligned to width, or just its digits when longer.
std::string RightAligned(uint32_t n, std::size_t width) {
  std::string digits = std::to_string(n);
  return digits.size() >= width ? digits : std::string(width - digits.size(), ' ') + digits;
}

}  // namespace

EmpireStats ComputeEmpireStats(const model::World& w, char player) {
  EmpireStats s;
  s.Player = player;
  // GetTType gives the code of a sequence number; inverting it once here makes each small hex a
  // single lookup. 0 can mean not counted because the counted numbers begin at 3.
  std::array<int, 256> sequence{};  // terrain code -> sequence number, 0 if not counted
  for (int k = FirstCountedTerrain; k <= LastCountedTerrain; ++k)
    sequence[model::GetTType(static_cast<uint8_t>(k))] = k;
  for (const model::CourierKarte& block : w.Map)
    for (const model::HexFeld& h : block.Map)
      if (h.Besitzer == player && sequence[h.Terrain] != 0) ++s.Terrains[sequence[h.Terrain]];
  for (int i = 1; i <= model::Places; ++i)
    if (w.Orte[i].Besitzer == player) s.Places.push_back(i);
  // A great hex's 48 records stand one after the other.
  for (int cx = 1; cx <= w.MapXSize; ++cx)
    for (int cy = 1; cy <= w.MapYSize; ++cy) {
      const model::HexFeld* records = &model::Cell(w, cx, cy, 1);
      for (int ch = 0; ch < model::SmallHexes; ++ch) {
        const uint8_t mine = model::MineCode(records[ch].Orte);
        if (mine >= 2 && records[ch].Besitzer == player) s.Mines.push_back(mine);
      }
    }
  return s;
}

std::string HexOwners(const model::World& w) {
  std::array<bool, 26> owns{};
  for (const model::CourierKarte& block : w.Map)
    for (const model::HexFeld& h : block.Map) Mark(owns, h.Besitzer);
  return Letters(owns);
}

std::string Owners(const model::World& w) {
  std::array<bool, 26> owns{};
  for (char c : HexOwners(w)) Mark(owns, c);
  for (int i = 1; i <= model::Places; ++i) Mark(owns, w.Orte[i].Besitzer);
  return Letters(owns);
}

std::string PlaceEntry(const model::World& w, int number) {
  const model::Ort& o = w.Orte[number];
  std::string entry;
  // Number 7 becomes two blanks and a 7, then the tag; a kind without a tag leaves the name alone.
  if (const std::string_view tag = model::PlaceKindTag(o.OrtType); !tag.empty())
    entry = RightAligned(static_cast<uint32_t>(number), 3).append(tag);
  return entry + o.Name;
}

std::vector<std::string> StatsReportRows(const model::World& w, const EmpireStats& s) {
  std::vector<std::string> rows(2);  // row 1 stays empty
  rows[1] = "Statistik für Spieler "_cp.str() + s.Player;
  for (int k = FirstCountedTerrain; k <= LastCountedTerrain; ++k) {
    const std::string name = model::GetTString(model::CatTerrain, static_cast<uint8_t>(k));
    rows.push_back(std::string(NameWidth - name.size(), ' ') + name + " : " +
                   std::to_string(s.Terrains[k]));
  }
  std::vector<std::string> entries;
  for (int i : s.Places) entries.push_back(PlaceEntry(w, i));
  for (uint8_t mine : s.Mines) entries.push_back(model::GetTString(model::CatMine, mine));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Entry 0 goes beside the first terrain row, index 2. There are 20 terrain rows, so entry 20
    // is the first to need a new row.
    if (2 + i == rows.size()) rows.emplace_back();
    std::string& row = rows[2 + i];
    // A terrain row takes 25 + 3 columns and its digits, so a count of up to six digits fits in
    // the 34 columns before the entry.
    row.resize(ListColumn - 1, ' ');
    row += entries[i];
  }
  return rows;
}

std::string StatsReportText(const model::World& w, const EmpireStats& s) {
  std::string out;
  // Conversion comes last because the columns are counted in bytes, and an umlaut takes two bytes
  // in UTF-8.
  for (const std::string& row : StatsReportRows(w, s)) out += cp437::ToUtf8(row) + "\n";
  return out;
}

}  // namespace rules
