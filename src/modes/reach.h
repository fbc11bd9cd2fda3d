#pragma once
// The aids for finding one's way on a large world, in the viewer and the
// editors: "O" finds a place by name or number, "M" measures the way
// between two small hexes, "U" shows the whole world at a glance.

#include <cstdint>
#include <string>

#include "model/world.h"
#include "modes/navigation.h"

namespace modes {

// What "O" looked for last, so that pressing it again right after goes on
// to the next place.
struct PlaceSearch {
  std::string Text;
  uint16_t Found = 0;
  uint64_t After = 0;  // ModeInputs() once the place was shown
};

// "O": asks for the start of a name (or a number) and centres the view on
// the first place found, its small hex lit and its name and position on the
// coordinate line; pressed again right after, the next one.  "Kein Ort!"
// when none.  True when the view moved.
bool FindPlaceKey(const model::World& w, MapView& v, PlaceSearch& search);

// "M": a click on a small hex, then a rubber band to the pointer, and a
// click on another: the coordinate line tells the steps between them the
// shortest way round the world, in small and in great hexes.  The band
// leaves no trace; Esc or "M" gives up.
void MeasureKey(const model::World& w, const MapView& v);

// "U": the whole world over the map window, with the frame of the view; a
// click on it centres the view there at the zoom it had, any key (or a
// click beside it) goes back.  True when the view moved.
bool WholeWorldKey(const model::World& w, MapView& v);

// The keys above for a mode's Letter handler; true when the view moved.
bool ReachKey(const model::World& w, MapView& v, char upper, PlaceSearch& search);

// The legend's line of them, code page 437.
std::string ReachLegend();

}  // namespace modes
