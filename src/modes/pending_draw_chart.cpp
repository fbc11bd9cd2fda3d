// Keeps the program linking until the map viewer lands; its own file
// replaces this one.

#include "modes/modes.h"

namespace modes {

void DrawChart(model::World&) {}

}  // namespace modes
