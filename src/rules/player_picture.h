#pragma once
// The picture a player receives: the frame of his explored area and the
// caption over it.

#include <cstdint>
#include <string>
#include <vector>

#include "geometry/picture_frame.h"
#include "rules/visibility.h"

namespace rules {

// Explored small hexes per great hex, indexed (gy - 1) * mapXSize + (gx - 1).
std::vector<uint32_t> ExploredPerGreatHex(int mapXSize, int mapYSize, const ASichtbarFeld& v);

// The explored area and one great hex around it, not cut by the wrap; the
// whole world from 1/1 when whole is true.
geometry::PictureFrame PlayerFrame(const model::World& w, const ASichtbarFeld& v, bool whole);

// "Reich L   Zug N   Welt X x Y" in code page 437; without the turn when
// turn is 0.
std::string PictureCaption(char kennung, int turn, const model::World& w);

}  // namespace rules
