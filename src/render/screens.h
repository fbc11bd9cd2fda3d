#pragma once
// The fixed screens of the four graphical modes: map window, compass, zoom
// bar, and each mode's buttons and panels.

#include "model/world.h"
#include "render/small_hex.h"

namespace render {

void InitViewScreen(const model::World& w, int hexSize, HexLook look);
void InitEditScreen(const model::World& w, int hexSize, HexLook look);
void InitLocalsScreen(const model::World& w, int hexSize, HexLook look);
void InitPlayerScreen(const model::World& w, int hexSize, HexLook look);

}  // namespace render
