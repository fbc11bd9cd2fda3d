#pragma once
// The world: great hexes of 48 small hexes each, kept in up to nine map
// blocks of at most 14 x 9 great hexes, and the table of 1000 places.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace model {

constexpr int MaxMapsX = 3;
constexpr int MaxMapsY = 3;
constexpr int MaxMaps = 8;  // last block index
constexpr int BlockWidth = 14;
constexpr int BlockHeight = 9;
constexpr int SmallHexes = 48;
constexpr int Places = 1000;
constexpr int MaxNameLength = 40;
constexpr int MaxMapXSize = MaxMapsX * BlockWidth;   // 42
constexpr int MaxMapYSize = MaxMapsY * BlockHeight;  // 27

// One small hex; 7 bytes in the map file.
struct HexFeld {
  uint8_t Terrain = 0;
  uint16_t Orte = 0;  // place number in bits 0-9, mine code in bits 13-15
  uint8_t Waelle = 0;
  uint8_t Strassen = 0;
  uint8_t Fluesse = 0;
  char Besitzer = ' ';
  bool operator==(const HexFeld&) const = default;
};

// A small hex: great-hex column and row within the world, and its number.
struct HexRef {
  uint8_t GX = 0, GY = 0, GH = 0;
  bool operator==(const HexRef&) const = default;
};

// A small hex as every text a person reads or writes names it: "GX/GY:N".
std::string PositionText(const HexRef& h);

// The Orte word is packed and unpacked only here.  Bits 10-12 are always 0
// (a map file that sets them is refused), so masking with 0x1FFF gives the
// place number and any word from 1024 up carries a mine.
constexpr uint16_t OrteSpareBits = 0x1C00;
constexpr uint16_t PlaceNumber(uint16_t orte) {
  return orte & 0x1FFF;
}
constexpr uint8_t MineCode(uint16_t orte) {
  return static_cast<uint8_t>(orte >> 13);
}
constexpr bool HasMine(uint16_t orte) {
  return orte >= 1024;
}
// The word of a small hex with place number place (0 none) and mine code
// mine (0 none, 1..6 a mine kind; the three bits hold up to 7).
constexpr uint16_t OrteWord(int place, int mine) {
  return static_cast<uint16_t>((mine & 7) << 13 | (place & 0x1FFF));
}
constexpr uint16_t WithPlace(uint16_t orte, int place) {
  return OrteWord(place, MineCode(orte));
}
constexpr uint16_t WithMine(uint16_t orte, int mine) {
  return OrteWord(PlaceNumber(orte), mine);
}

// Sea is water (0) and pack ice (1); every other code is land.  This is land
// for the terrain editor and its tools: a place, a mine, a wall, a road, a
// river or the waste-land mark goes only on a small hex with a code above 1.
constexpr bool IsLand(uint8_t terrain) {
  return terrain > 1;
}
// The land kind of a terrain code: its low four bits, without the height
// class and the waste-land mark.
constexpr uint8_t LandKind(uint8_t terrain) {
  return terrain % 16;
}
// Land by its land kind, 2 or more.  The territory editor gives owners only
// to such small hexes.  It differs from IsLand only for sea that carries the
// waste-land mark (0x10, 0x11), which no editor makes but a file may hold:
// land to the terrain editor, sea to the territory editor.
constexpr bool IsLandKind(uint8_t terrain) {
  return LandKind(terrain) >= 2;
}

// The marks of a terrain code: bit 4 is the waste-land mark ("Ödland"); a
// player map carries the unexplored terrain in every small hex its player
// does not see.
constexpr uint8_t WasteMark = 0x10;
constexpr uint8_t Unexplored = 0xA0;

// The owner the player-map generator gives, in memory only, to the small
// hexes its player has not explored.
constexpr char HiddenMark = '#';

// An empire's identifier, A..Z.  Besides these only a blank (no owner) means
// an owner to the game.
constexpr bool IsEmpire(char c) {
  return c >= 'A' && c <= 'Z';
}

// One place; 46 bytes in the map file.
struct Ort {
  uint8_t OrtType = 0;  // 0 free, 1..6 place kind
  char Besitzer = ' ';
  std::string Name;  // code page 437, at most 40 characters
  uint8_t GrossHexX = 0;
  uint8_t GrossHexY = 0;
  uint8_t KleinHex = 0;
  bool operator==(const Ort&) const = default;
};

// One map block: its size in great hexes and exactly XSize * YSize * 48
// records (none when the block is absent).
struct CourierKarte {
  uint8_t XSize = 0;
  uint8_t YSize = 0;
  std::vector<HexFeld> Map;
  bool operator==(const CourierKarte&) const = default;
};

struct World {
  uint8_t MapXSize = 0;
  uint8_t MapYSize = 0;
  std::array<CourierKarte, MaxMaps + 1> Map;
  std::array<Ort, Places + 1> Orte;  // 1-based; element 0 is never used
  bool operator==(const World&) const = default;
};

// Width and height of block i for a world of the given size by the block
// rule (0, 0 for an absent block).
struct BlockSize {
  uint8_t XSize, YSize;
};
BlockSize BlockRule(int mapXSize, int mapYSize, int block);

// The sizes a world may have: MapXSize even and 2..42, MapYSize 1..27.
bool ValidWorldSize(int mapXSize, int mapYSize);

// Releases every block and gives the world the blocks of the given size,
// every small hex set to a blank record (water, no owner).  The place table is
// left alone.
void SetUpBlocks(World& w, uint8_t mapXSize, uint8_t mapYSize);
void ReleaseBlocks(World& w);

// The addressing rule: map block and array index of small hex smHex (1..48)
// of great hex (gx, gy), both already within the world.
struct CellAddress {
  uint8_t Karte;
  uint16_t Start;
};
CellAddress Address(const World& w, int gx, int gy, int smHex);
HexFeld& Cell(World& w, int gx, int gy, int smHex);
const HexFeld& Cell(const World& w, int gx, int gy, int smHex);

// The inverse: great hex and small-hex number of array index feld of block
// karte.
struct CellPosition {
  uint8_t GX, GY, GH;
};
CellPosition Position(const World& w, int karte, int feld);

// A free place entry: kind 0, no owner, empty name, position 0.
inline void FreePlace(Ort& o) {
  o = Ort{};
}

}  // namespace model
