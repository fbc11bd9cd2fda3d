#pragma once
// The choice of SDL's video driver.  Without SDL_VIDEODRIVER only drivers
// that show a window to somebody are tried: SDL's own fallbacks draw into
// memory, and the program would run unseen until it is killed.

#include <functional>
#include <string>
#include <vector>

namespace platform::sdl {

// Reads an environment variable; nothing (nullptr) when it is not set.
using Environment = std::function<const char*(const char*)>;

// The drivers to try when SDL_VIDEODRIVER does not name one, in SDL's
// order, from the ones SDL was built with.  A display server is asked only
// when its variable names one, so that no client library prints its own
// complaint about a missing server.
std::vector<std::string> VideoDrivers(const std::vector<std::string>& built,
                                      const Environment& env);

// Starts SDL's video on the driver SDL_VIDEODRIVER names, or else on the
// first of VideoDrivers that works; false with one line of reason in
// `error` when none does.
bool StartVideo(std::string& error);

}  // namespace platform::sdl
