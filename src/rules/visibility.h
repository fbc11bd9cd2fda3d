#pragma once
// What the player of one empire has explored: the visibility bitmap, the
// player's working map built from it, revealing and concealing single small
// hexes, and the pass that reveals everything within two steps of the
// empire's own small hexes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/visibility_bits.h"
#include "model/world.h"

namespace rules {

class Journal;

// The bitmap and its bits live in model/visibility_bits.h.
using model::ASichtbarFeld;
using model::ClearVisib;
using model::ForEachSmallHex;
using model::ForEachWorldHex;
using model::PutVisib;
using model::SetVisib;
using model::TestVisib;
using model::VisibBit;
using model::VisibBytesPerGreatHex;
using model::VisibSize;

// The state of the player-map generator.  While the generator runs, the
// world's blocks hold the player's working map and OrigMap the full map as
// loaded.  Invariant: a small hex of the working map carries the hidden mark
// as its owner exactly when its bit is clear.
struct PlayerMapState {
  model::World& Map;
  std::array<model::CourierKarte, model::MaxMaps + 1> OrigMap;
  ASichtbarFeld VisibMap;
  char Kennung = ' ';
};

// The owner a player is shown: an empire, or none for a blank and for any
// other byte a full map may hold (the hidden mark among them).
constexpr char PlayerOwner(char besitzer) {
  return model::IsEmpire(besitzer) ? besitzer : ' ';
}

// The record of an explored small hex in the working map: the full map's,
// with the owner as the player is shown it, so that only the unexplored
// carry the hidden mark.
constexpr model::HexFeld ShownHex(model::HexFeld full) {
  full.Besitzer = PlayerOwner(full.Besitzer);
  return full;
}

// The record of an unexplored small hex in the working map: the terrain
// stays, everything on it and its owner are gone.
constexpr model::HexFeld HiddenHex(uint8_t terrain) {
  return {terrain, 0, 0, 0, 0, model::HiddenMark};
}

bool HexVisible(const PlayerMapState& s, int karte, int feld);

// Moves the world's blocks into OrigMap and gives the world blocks of the
// same shape holding the working map for VisibMap (sized for the world).
void BuildWorkingMap(PlayerMapState& s);

// Sets the bit of small hex feld of block karte and shows the full map's
// record in the working map (ShownHex).
void RevealHex(PlayerMapState& s, int karte, int feld);
// Clears its bit and leaves only the full map's terrain.
void ConcealHex(PlayerMapState& s, int karte, int feld);
// Reveals a concealed small hex of great hex (gx, gy) and conceals a revealed
// one; the journal, when given, notes the record first.
void ToggleHex(PlayerMapState& s, int gx, int gy, int gh, Journal* journal = nullptr);
// Sets the bit of small hex gh of great hex (gx, gy) from its record in the
// working map (clear exactly for the hidden mark), after an undo has put the
// record back.
void MatchVisibility(PlayerMapState& s, int gx, int gy, int gh);

// Gives the world its full map back, as it was loaded; the working map goes.
void ReturnFullMap(PlayerMapState& s);

// Reveals small hex feld of block karte and, below level 2, its neighbours
// one level further, passing over the small hexes of the empire itself:
// those are start points of their own.
void MakeVisible(PlayerMapState& s, int karte, int feld, int ebene);

// Reveals every small hex within two steps of a small hex the full map gives
// to Kennung.  Bits already set stay set.
void PropagateVisibility(PlayerMapState& s);

// The player map of kennung before any click: the working map built in w
// for last turn's exploration visibMap, then the propagation.
PlayerMapState StartPlayerMap(model::World& w, ASichtbarFeld visibMap, char kennung);

}  // namespace rules
