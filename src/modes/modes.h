#pragma once
// The commands of the main menu that work on a loaded map.

#include "model/world.h"

namespace modes {

void NewMap(model::World& w);  // "1": new, empty world, saved at once

void DrawChart(model::World& w);    // "2": map viewer
void EditChart(model::World& w);    // "3": terrain editor
void EditLocals(model::World& w);   // "4": territory editor
void PlayerMap(model::World& w);    // "5": player-map generator
void PlayerStats(model::World& w);  // "6": statistics of one empire

}  // namespace modes
