#pragma once
// The fill tool of the editors: paints every small hex connected to the
// pressed one through small hexes of the same kind — the same terrain byte
// in the terrain editor, land of the same owner in the territory editor —
// beyond the window and around the world's edges.

#include <cstdint>
#include <functional>

#include "model/world.h"
#include "modes/navigation.h"
#include "rules/floods.h"

namespace modes {

// The fill tool armed by its key "F", with its button if the mode has one.
ArmedTool FillArmed(std::optional<render::ToolButton> button = {});

// Waits for a press (WaitForPress), floods with FloodTerrain or FloodOwner
// from the small hex under it (a visible one) and redraws the raster.
// Returns while the button is still down, so that the editor takes the
// release as a click.
void Fill(model::World& w, const MapView& v, uint8_t code, const ArmedTool& armed,
          rules::Journal* journal = nullptr);
void FillOwner(model::World& w, const MapView& v, char owner, const ArmedTool& armed,
               rules::Journal* journal = nullptr);

}  // namespace modes
