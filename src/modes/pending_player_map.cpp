// Keeps the program linking until the player-map generator lands; its own file
// replaces this one.

#include "modes/modes.h"

namespace modes {

void PlayerMap(model::World&) {}

}  // namespace modes
