/*
 * Turns the figures of a list of empires into one CSV table or one JSON array, each built in
 * memory and returned as a string. Both formats take their names from the same three key tables,
 * so a change there renames columns and values alike. The table reduces places and mines to counts
 * through KindCounts and MineCounts, while the array lists them one by one. Places are held as
 * indices into the world's Orte, so the world passed in must be the one the figures belong to.
 */
#include "app/commands/stats_format.h"

#include <array>
#include <string_view>

#include "platform/cp437.h"
#include "report/json.h"

namespace app::commands {

namespace {

using report::JsonString;

// By terrain sequence number 3..22.
constexpr std::array<std::string_view, 20> TerrainKeys = {
    "ice_desert",      "lowland",          "lowland_forest",
    "lowland_desert",  "lowland_swamp",    "lowland_ice_desert",
    "lowland_jungle",  "highland",         "highland_forest",
    "highland_desert", "highland_swamp",   "highland_ice_desert",
    "hills",           "hills_forest",     "hills_desert",
    "hills_swamp",     "hills_ice_desert", "mountains",
    "glacier",         "volcano"};

// By place kind 1..6 and mine code 1..7.
constexpr std::array<std::string_view, 6> PlaceKeys = {
    "castle", "town", "fortress_town", "capital", "fortress_capital", "ruin"};
constexpr std::array<std::string_view, 7> MineKeys = {"gems",   "gold", "silver", "tin",
                                                      "copper", "iron", "unknown"};

// k must lie in 3..22: terrain 3 gives entry 0, ice_desert, and 22 gives entry 19, volcano.
std::string_view TerrainKey(int k) {
  return TerrainKeys[k - rules::FirstCountedTerrain];
}

// Places per kind 1..6 and mines per code 2..7.
std::array<int, 7> KindCounts(const model::World& w, const rules::EmpireStats& s) {
  // Seven slots, so that the kind itself is the index; slot 0 stays zero.
  std::array<int, 7> counts{};
  for (int i : s.Places) {
    const uint8_t kind = w.Orte[i].OrtType;
    // A place of another kind is not counted, so the six counts can add up to less than the number
    // of places.
    if (kind >= 1 && kind <= 6) ++counts[kind];
  }
  return counts;
}

std::array<int, 8> MineCounts(const rules::EmpireStats& s) {
  std::array<int, 8> counts{};
  // The mine code is the index, so it must lie in 0..7.
  for (uint8_t mine : s.Mines) ++counts[mine];
  return counts;
}

}  // namespace

std::string StatsCsv(const model::World& w, const std::vector<rules::EmpireStats>& all) {
  // Appended piece by piece: a string put in front of another, as in
  // "," + std::to_string(n), draws GCC 12's false -Wrestrict (GCC bug 105329).
  std::string out = "empire";
  // Text goes out unquoted, which holds as long as keys and numbers contain no comma.
  auto field = [&out](std::string_view text, std::string_view suffix = {}) {
    out += ',';
    out += text;
    out += suffix;
  };
  for (std::string_view key : TerrainKeys) field(key);
  for (std::string_view key : PlaceKeys) field(key, "s");
  // Starts at entry 1, past gems, to match the row loop from code 2 below: code n has its name in
  // entry n - 1.
  for (std::size_t m = 1; m < MineKeys.size(); ++m) field(MineKeys[m], "_mines");
  out += '\n';
  for (const rules::EmpireStats& s : all) {
    out += s.Player;
    for (int k = rules::FirstCountedTerrain; k <= rules::LastCountedTerrain; ++k)
      field(std::to_string(s.Terrains[k]));
    const auto kinds = KindCounts(w, s);
    for (int kind = 1; kind <= 6; ++kind) field(std::to_string(kinds[kind]));
    const auto mines = MineCounts(s);
    for (int mine = 2; mine <= 7; ++mine) field(std::to_string(mines[mine]));
    out += '\n';
  }
  return out;
}

std::string StatsJson(const model::World& w, const std::vector<rules::EmpireStats>& all) {
  std::string out = "[";
  for (std::size_t e = 0; e < all.size(); ++e) {
    const rules::EmpireStats& s = all[e];
    out += e ? ",\n " : "\n ";
    out += "{\"empire\": " + JsonString(std::string(1, s.Player)) + ", \"terrains\": {";
    for (int k = rules::FirstCountedTerrain; k <= rules::LastCountedTerrain; ++k)
      out += (k > rules::FirstCountedTerrain ? ", " : "") + JsonString(TerrainKey(k)) + ": " +
             std::to_string(s.Terrains[k]);
    out += "}, \"places\": [";
    for (std::size_t p = 0; p < s.Places.size(); ++p) {
      const model::Ort& o = w.Orte[s.Places[p]];
      out += p ? ", " : "";
      out += "{\"number\": " + std::to_string(s.Places[p]) + ", \"kind\": ";
      // A kind outside 1..6 has no key and becomes null, so the place still appears here though
      // the table does not count it.
      out += o.OrtType >= 1 && o.OrtType <= 6 ? JsonString(PlaceKeys[o.OrtType - 1]) : "null";
      out += ", \"name\": " + JsonString(cp437::ToUtf8(o.Name)) + "}";
    }
    out += "], \"mines\": [";
    // Gems, code 1, are listed here although the table has no column for them; codes must lie in
    // 1..7.
    for (std::size_t m = 0; m < s.Mines.size(); ++m)
      out += (m ? ", " : "") + JsonString(MineKeys[s.Mines[m] - 1]);
    out += "]}";
  }
  // Without empires the result is "[]" on one line; otherwise the closing bracket stands on a line
  // of its own.
  return out + (all.empty() ? "]\n" : "\n]\n");
}

}  // namespace app::commands
