#pragma once
// What changed for a player since his last map: worked out from last
// turn's player map and this turn's alone, so that nothing the player maps
// do not show can get into the list.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/world.h"
#include "rules/ledger.h"
#include "rules/visibility.h"

namespace rules {

// A small hex's contents as a player map shows them, its place by name.
struct ShownContents {
  uint8_t Terrain = 0;
  uint8_t Mine = 0;
  uint8_t Walls = 0, Roads = 0, Rivers = 0;
  char Owner = ' ';
  uint8_t PlaceKind = 0;  // 0: no place
  std::string PlaceName;  // code page 437
  bool operator==(const ShownContents&) const = default;
};

ShownContents ContentsAt(const model::World& playerMap, model::HexRef at);

struct HexChange {
  model::HexRef At;
  ShownContents Before, After;
};

enum class PlaceEvent { Appeared, Vanished, KindChanged, Renamed, ChangedHands };

struct PlaceChange {
  PlaceEvent Event = PlaceEvent::Appeared;
  model::HexRef At;
  ShownContents Before, After;
};

// What an ally's map added to this one.
struct AllyShare {
  char Ally = ' ';
  std::size_t SmallHexes = 0;
  std::vector<std::pair<uint8_t, uint8_t>> GreatHexes;  // row by row
};

struct MapChanges {
  bool FirstMap = true;  // there is no last player map to compare with
  // Small hexes explored for the first time, and the great hexes they lie
  // in (row by row).
  std::size_t NewlyExplored = 0;
  std::vector<std::pair<uint8_t, uint8_t>> NewGreatHexes;
  // Small hexes in sight again whose contents differ from last turn's map.
  std::vector<HexChange> Hexes;
  // Places on small hexes in sight, against last turn's map.
  std::vector<PlaceChange> Places;
  // Small hexes in sight last turn and explored but out of sight now (told
  // only where explored small hexes are remembered).
  std::vector<model::HexRef> OutOfSight;
  // Small hexes known from allies' maps this turn, per ally.
  std::vector<AllyShare> FromAllies;
  // Small hexes explored last turn that the game master took out of the
  // explored set, row by row.
  std::vector<model::HexRef> Forgotten;

  // What the player acts on: small hexes seen again that differ, and the
  // places' events.  Gone out of sight, first explored, forgotten and known
  // from allies are figures of their own.
  std::size_t ActedOn() const { return Hexes.size() + Places.size(); }
  std::size_t FromAllyHexes() const {
    std::size_t n = 0;
    for (const AllyShare& a : FromAllies) n += a.SmallHexes;
    return n;
  }
  // Whether the list says anything at all.
  bool Empty() const {
    return !FirstMap && NewlyExplored == 0 && ActedOn() == 0 && OutOfSight.empty() &&
           FromAllies.empty() && Forgotten.empty();
  }
};

// The great hexes the small hexes lie in, in their order, each once; the
// small hexes row by row.
std::vector<std::pair<uint8_t, uint8_t>> GreatHexesOf(const std::vector<model::HexRef>& hexes);

// lastMap is last turn's player map (null when there is none), lastExplored
// last turn's exploration, now this turn's player map with what is in sight.
MapChanges CompareMaps(const model::World* lastMap, const ASichtbarFeld& lastExplored,
                       const model::World& now, const ASichtbarFeld& explored,
                       const ASichtbarFeld& inSight);

}  // namespace rules

namespace rules {

// The small hexes that last turn's ledger has in sight in its turn and that
// are explored but not in sight now, row by row.
std::vector<model::HexRef> WentOutOfSight(const Ledger& last, const ASichtbarFeld& explored,
                                          const ASichtbarFeld& inSight);

}  // namespace rules
