#pragma once
// The SDL2 window: shows the active screen, feeds the keyboard queue and the
// mouse driver.  Callers see only the Backend interface.

#include <memory>
#include <string>

#include "platform/backend.h"

namespace platform::sdl {

// Nothing, with the reason in `error`, when no window can be opened (no
// display, for instance).
std::unique_ptr<Backend> OpenWindow(std::string& error);

}  // namespace platform::sdl
