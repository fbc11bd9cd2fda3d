/*
 * Translates between category and entry numbers, the terrain codes a small hex stores, and the
 * German names. GetTType alone maps a sequence number to its code; TerrainName inverts it by
 * trying each number, so a changed code needs no second table. StepForward and StepBack walk the
 * ring by the entry counts in TPossib, and SampleHex turns the selection they reach into a record.
 * Entries count from 1, so the name tables are read one lower.
 */
#include "model/terrain_catalogue.h"

#include <string_view>

#include "platform/cp437.h"

namespace model {

namespace {

// The order must stay that of GetTType's sequence numbers, since TerrainName finds a name by the
// number that produced the code.
const std::string TerrainNames[22] = {
    "Wasser"_cp.str(),           "PackEis"_cp.str(),          "Eiswüste"_cp.str(),
    "Tiefland"_cp.str(),         "Tieflandwald"_cp.str(),     "Tieflandwüste"_cp.str(),
    "Tieflandsumpf"_cp.str(),    "Tieflandeiswüste"_cp.str(), "Tieflanddschungel"_cp.str(),
    "Hochland"_cp.str(),         "Hochlandwald"_cp.str(),     "Hochlandwüste"_cp.str(),
    "Hochlandsumpf"_cp.str(),    "Hochlandeiswüste"_cp.str(), "Bergland"_cp.str(),
    "Berglandwald"_cp.str(),     "Berglandwüste"_cp.str(),    "Berglandsumpf"_cp.str(),
    "Berglandeiswüste"_cp.str(), "Gebirge"_cp.str(),          "Gletscher"_cp.str(),
    "Vulcan"_cp.str(),
};

constexpr std::string_view PlaceNames[6] = {
    "Burg", "Stadt", "Festungstadt", "Hauptstadt", "Festungshauptstadt", "Ruine"};

constexpr std::string_view PlaceKindTags[6] = {" B   ", " S   ", " FS  ",
                                               " HS  ", " FHS ", " R   "};

constexpr std::string_view MineNames[6] = {"Mine : Edelsteine", "Mine : Gold",   "Mine : Silber",
                                           "Mine : Zinn",       "Mine : Kupfer", "Mine : Eisen"};

}  // namespace

std::string_view PlaceKindTag(uint8_t kind) {
  return kind >= Burg && kind <= Ruine ? PlaceKindTags[kind - 1] : std::string_view{};
}

// The top three bits hold the height class and the low four the land kind, so the same land keeps
// its kind at each height: the swamps 7, 13 and 18 become 0x25, 0x45 and 0x65.
uint8_t GetTType(uint8_t x) {
  if (x <= 2) return static_cast<uint8_t>(x - 1);
  if (x == 3) return 6;
  if (x <= 9) return static_cast<uint8_t>(0x20 + (x - 2));
  if (x <= 14) return static_cast<uint8_t>(0x40 + (x - 8));
  if (x <= 19) return static_cast<uint8_t>(0x60 + (x - 13));
  return static_cast<uint8_t>(0x80 + (x - 12));
}

std::string GetTString(uint8_t ts, uint8_t t) {
  switch (ts) {
    case CatTerrain:
      if (t >= 1 && t <= 22) return std::string(TerrainNames[t - 1]);
      break;
    case CatWaste:
      return "Ödland"_cp.str();
    case CatPlace:
      if (t >= 1 && t <= 6) return std::string(PlaceNames[t - 1]);
      break;
    case CatMine:
      // A mine code without a kind (7 fits the three bits) still reads as a mine.
      if (t >= 1 && t <= 6) return std::string(MineNames[t - 1]);
      return "Mine : ?";
    case CatWall:
      return "Wall";
    case CatRoad:
      return "Straße"_cp.str();
    case CatRiver:
      return "Fluß"_cp.str();
  }
  // Reached by an unknown category and by a terrain or place number outside its table.
  return "?";
}

std::string TerrainName(uint8_t code) {
  // GetTType yields no code with the mark set, so the mark is removed before the search: 0x32 is
  // looked up as 0x22 and reads "Tiefland, Ödland".
  const auto land = static_cast<uint8_t>(code & ~WasteMark);
  for (uint8_t x = 1; x <= TPossib[CatTerrain]; ++x)
    if (GetTType(x) == land) {
      std::string name = GetTString(CatTerrain, x);
      if (code & WasteMark) name += ", "_cp.str() + GetTString(CatWaste, 1);
      return name;
    }
  return {};
}

Selection StepForward(Selection s) {
  if (s.Terrain < TPossib[s.TSwitch]) return {s.TSwitch, static_cast<uint8_t>(s.Terrain + 1)};
  return {static_cast<uint8_t>((s.TSwitch + 1) % 7), 1};
}

Selection StepBack(Selection s) {
  if (s.Terrain > 1) return {s.TSwitch, static_cast<uint8_t>(s.Terrain - 1)};
  // Adding 6 is one step back modulo 7 without going negative: from category 0 it gives 6. The
  // earlier category is entered at its last entry, so waste land steps back to terrain 22.
  auto previous = static_cast<uint8_t>((s.TSwitch + 6) % 7);
  return {previous, TPossib[previous]};
}

HexFeld SampleHex(Selection s) {
  HexFeld h;
  if (s.TSwitch == CatTerrain) {
    h.Terrain = GetTType(s.Terrain);
    return h;
  }
  h.Terrain = SampleCode(s.TSwitch);
  // The place sample carries its kind where a small hex has its place number.
  if (s.TSwitch == CatPlace) h.Orte = s.Terrain;
  // The kind goes into the mine bits with no place number: gold, 2, gives 0x4000.
  if (s.TSwitch == CatMine) h.Orte = OrteWord(0, s.Terrain);
  return h;
}

}  // namespace model
