#pragma once
// What one empire holds: its small hexes per land terrain, its places and
// the mines on its small hexes.  Menu item 6 and the stats and turn commands
// show the same figures.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/world.h"

namespace rules {

constexpr int FirstCountedTerrain = 3, LastCountedTerrain = 22;  // sea (1 and 2) is not counted

struct EmpireStats {
  char Player = ' ';
  // Small hexes per terrain sequence number (3..22); a world holds more
  // small hexes than a 16-bit counter takes.
  std::array<uint32_t, LastCountedTerrain + 1> Terrains{};
  // Numbers of the place records the empire owns, in table order.
  std::vector<int> Places;
  // Mine codes (2..7; gem mines are not listed) on the empire's small hexes,
  // great-hex column by column, then row, then small hex.
  std::vector<uint8_t> Mines;
};

EmpireStats ComputeEmpireStats(const model::World& w, char player);

// The letters A..Z that own a small hex, in alphabetical order.
std::string HexOwners(const model::World& w);
// The letters that own a small hex or a place record.
std::string Owners(const model::World& w);

// The place entry of the list: number and kind tag for a place of kind 1..6,
// then the name (code page 437).
std::string PlaceEntry(const model::World& w, int number);

// The report as the statistics screen lays it out, row by row from row 1,
// in code page 437: an empty row, the heading, the terrain rows with the
// list entries beside them from column 35, and the entries that the terrain
// rows do not take below them.
std::vector<std::string> StatsReportRows(const model::World& w, const EmpireStats& s);
// The same rows in UTF-8, each ended by a newline.
std::string StatsReportText(const model::World& w, const EmpireStats& s);

}  // namespace rules
