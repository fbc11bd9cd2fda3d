#pragma once
// How an editor's changes reach the screen: the redraw of the changed small
// hexes that the map window shows, and the small hex of a hit.

#include "model/world.h"
#include "modes/navigation.h"
#include "rules/terrain_edits.h"

namespace modes {

// The redraw of the editor: DrawSingleHex for a small hex whose great hex
// passes the window test of the view, nothing for the others.  The world
// must outlive the hook.
rules::Redraw RedrawVisible(const model::World& w, const MapView& v);

// The small hex of a hit, wrapped into the world.
model::HexRef WrappedHex(const model::World& w, const HexHit& hit);

}  // namespace modes
