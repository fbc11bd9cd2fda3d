// Keeps the program linking until the terrain editor lands; its own file
// replaces this one.

#include "modes/modes.h"

namespace modes {

void EditChart(model::World&) {}

}  // namespace modes
