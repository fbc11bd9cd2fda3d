#pragma once
// The fill tool of the terrain editor: paints the chosen terrain over every
// small hex connected to the pressed one through small hexes of the same
// terrain byte, beyond the window and around the world's edges.

#include <cstdint>

#include "model/world.h"
#include "modes/navigation.h"
#include "modes/terrain_edits.h"

namespace modes {

// The flood from start: each small hex of the area is painted with code as
// PaintHex does and redrawn, then its neighbours are looked at in direction
// order; one of the area's byte is flooded first (depth first), any other
// loses its road and river on the shared side and is redrawn.  Does nothing
// when code already is the area's byte.
void FloodTerrain(model::World& w, const HexRef& start, uint8_t code, const Redraw& redraw = {});

// Waits for a press, floods from the small hex under it (a visible one) and
// redraws the raster.  Returns while the button is still down, so that the
// editor takes the release as a click.
void Fill(model::World& w, const MapView& v, uint8_t code);

}  // namespace modes
