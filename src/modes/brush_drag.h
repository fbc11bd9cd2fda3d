#pragma once
// The wider brush of the editors as the mouse drives it: "P" steps the
// radius 0, 1, 2, 3 and round; with a radius above 0 a press paints under
// the pointer as it moves until the button is up, one step of the history.

#include <functional>

#include "model/world.h"
#include "modes/navigation.h"

namespace modes {

// The next radius after r, round from 3 to 0; the coordinate line says it.
int NextBrushRadius(int r);

// From a press at (px, py) until every button is up: paint(x, y) at the
// pointer each time it comes onto another small hex of the map window, the
// pressed one first and the one where the button is let go last; the
// raster is drawn again at the end.
void BrushDrag(const model::World& w, const MapView& v, int px, int py,
               const std::function<void(int, int)>& paint);

}  // namespace modes
