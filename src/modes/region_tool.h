#pragma once
// Copying a region in the terrain editor and pasting it elsewhere: "K"
// takes the small hexes between two clicked corners, "T" the area of one
// terrain and "B" the land of one owner from a clicked small hex; "E"
// pastes the copy with its top left on a clicked small hex, "R" with its
// owners too.

#include "model/world.h"
#include "modes/navigation.h"
#include "rules/region_copy.h"
#include "rules/undo.h"

namespace modes {

// Copies into region for the key "K", "T" or "B", and says how much; the
// copy before stays when the tool is given up.
void CopyRegionKey(const model::World& w, const MapView& v, char key, rules::Region& region);

// Pastes region for the key "E" (no owners) or "R" (with them) and redraws
// it, or says why not.  One step of the history, committed by the caller.
void PasteRegionKey(model::World& w, const MapView& v, char key, const rules::Region& region,
                    rules::Journal& journal);

}  // namespace modes
