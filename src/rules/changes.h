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

// Moved: a place of one number and name gone from one small hex in sight
// and standing on another, told once, At where it stands now.  Lost: a
// place of his own that the player no longer holds, out of his sight (in
// sight, a change of hands or a vanishing tells it).
enum class PlaceEvent { Appeared, Vanished, KindChanged, Renamed, ChangedHands, Moved, Lost };

struct PlaceChange {
  PlaceEvent Event = PlaceEvent::Appeared;
  model::HexRef At;
  ShownContents Before, After;
  model::HexRef From{};  // where a moved place stood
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
  // Small hexes in sight again whose contents differ from last turn's map
  // in more than their place's events tell.
  std::vector<HexChange> Hexes;
  // Places on small hexes in sight, against last turn's map, then his own
  // places lost out of sight (LostHoldings).
  std::vector<PlaceChange> Places;
  // Small hexes in sight last turn and explored but out of sight now (told
  // only where explored small hexes are remembered).
  std::vector<model::HexRef> OutOfSight;
  // Small hexes of his own land, without a place, that he lost out of his
  // sight, row by row.
  std::vector<model::HexRef> LostLand;
  // Small hexes that last turn showed from memory and show the present map
  // now, remembering stopped on purpose (DropMemory), row by row.
  std::vector<model::HexRef> Unremembered;
  // Small hexes known from allies' maps this turn, per ally.
  std::vector<AllyShare> FromAllies;
  // Small hexes explored last turn that the game master took out of the
  // explored set, row by row.
  std::vector<model::HexRef> Forgotten;

  // What the player acts on: small hexes seen again that differ, the
  // places' events and the land he lost.  Gone out of sight, first
  // explored, forgotten and known from allies are figures of their own.
  std::size_t ActedOn() const { return Hexes.size() + Places.size() + LostLand.size(); }
  std::size_t FromAllyHexes() const {
    std::size_t n = 0;
    for (const AllyShare& a : FromAllies) n += a.SmallHexes;
    return n;
  }
  // Whether the list says anything at all.
  bool Empty() const {
    return !FirstMap && NewlyExplored == 0 && ActedOn() == 0 && OutOfSight.empty() &&
           FromAllies.empty() && Forgotten.empty() && Unremembered.empty();
  }
};

// Adds to c what player lost since lastMap out of his sight: every small
// hex lastMap shows as his that is explored, not in sight and no longer
// his on the full map, a place on it as a Lost place event, the rest as
// LostLand.  In sight, the comparison of the maps tells a loss already.
void LostHoldings(MapChanges& c, const model::World& lastMap, const ASichtbarFeld& lastExplored,
                  const model::World& full, const ASichtbarFeld& explored,
                  const ASichtbarFeld& inSight, char player);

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

// The small hexes that last turn's ledger has in sight of the empire itself
// in its turn (not known from an ally) and that are explored but not in
// sight now, row by row.
std::vector<model::HexRef> WentOutOfSight(const Ledger& last, const ASichtbarFeld& explored,
                                          const ASichtbarFeld& inSight);

}  // namespace rules
