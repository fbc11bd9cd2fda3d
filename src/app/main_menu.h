#pragma once
// The main menu on the text console: shows the menu, runs the command chosen
// and shows the menu again, until "9".

#include "model/world.h"

namespace app {

// Returns when the user chose "9"; the world's blocks are released then.
void RunMainMenu(model::World& w);

}  // namespace app
