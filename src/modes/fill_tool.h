#pragma once
// The fill tool of the editors: the flood of rules/flood.h from the pressed
// small hex — the same terrain byte in the terrain editor, land of the same
// owner in the territory editor.

#include <cstdint>
#include <functional>

#include "model/world.h"
#include "modes/navigation.h"
#include "rules/flood.h"

namespace modes {

// The fill tool armed by its key "F", with its button if the mode has one.
ArmedTool FillArmed(std::optional<render::ToolButton> button = {});

// Waits for a press (WaitForPress), floods with rules::FloodTerrain or
// rules::FloodOwner from the small hex under it (a visible one) and redraws
// the raster.
// Returns while the button is still down, so that the editor takes the
// release as a click.
void Fill(model::World& w, const MapView& v, uint8_t code, const ArmedTool& armed,
          rules::Journal* journal = nullptr);
void FillOwner(model::World& w, const MapView& v, char owner, const ArmedTool& armed,
               rules::Journal* journal = nullptr);

}  // namespace modes
