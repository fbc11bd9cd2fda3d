#pragma once
// The fixed screens of the four graphical modes: map window, compass, zoom
// bar, and each mode's buttons and panels.

#include "model/world.h"

namespace render {

void InitViewScreen(const model::World& w, int hexSize);
void InitEditScreen(const model::World& w, int hexSize);
void InitLocalsScreen(const model::World& w, int hexSize);
void InitPlayerScreen(const model::World& w, int hexSize);

}  // namespace render
