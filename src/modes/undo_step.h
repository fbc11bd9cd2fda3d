#pragma once
// Undo and redo as a mode gives them: the journal's step, then the screen.

#include <vector>

#include "model/world.h"
#include "modes/navigation.h"
#include "rules/undo.h"

namespace modes {

// Ctrl+Z and Ctrl+Y in a mode: undoes (or redoes) the last step, redraws the
// map window, and gives the small hexes it put back (none when there was
// nothing to undo or redo).
std::vector<model::HexRef> UndoStep(model::World& w, const MapView& v, rules::Journal& journal,
                                    bool redo);

}  // namespace modes
