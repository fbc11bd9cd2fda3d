// Keeps the program linking until the territory editor lands; its own file
// replaces this one.

#include "modes/modes.h"

namespace modes {

void EditLocals(model::World&) {}

}  // namespace modes
