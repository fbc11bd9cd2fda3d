/*
 * Starts SDL's video with a driver that has a display to show on. VideoDrivers filters the
 * built-in drivers by the environment and keeps their order; StartVideo tries them in turn and
 * gathers a reason for each failure. A driver named in SDL_VIDEODRIVER bypasses the filter.
 */
#include "platform/sdl/video_driver.h"

#include <SDL.h>
#include <strings.h>

#include <cstdlib>

#include "platform/sdl/x_errors.h"

namespace platform::sdl {

namespace {

// A variable that is set but empty counts as not set.
bool Set(const Environment& env, const char* name) {
  const char* value = env(name);
  return value && *value;
}

bool Named(const std::string& driver, const char* name) {
  return strcasecmp(driver.c_str(), name) == 0;
}

}  // namespace

// With WAYLAND_DISPLAY=wayland-0 and no XDG_RUNTIME_DIR, wayland is left out; an absolute path
// passes without it. Set comes first there, so the dereference never meets null.
std::vector<std::string> VideoDrivers(const std::vector<std::string>& built,
                                      const Environment& env) {
  std::vector<std::string> chosen;
  for (const std::string& driver : built) {
    // Drawing into memory, or a dummy display with the console's keyboard.
    if (Named(driver, "offscreen") || Named(driver, "dummy") || Named(driver, "evdev")) continue;
    if (Named(driver, "x11") && !Set(env, "DISPLAY")) continue;
    // Wayland finds its socket in XDG_RUNTIME_DIR unless it is given a path.
    if (Named(driver, "wayland") &&
        !(Set(env, "WAYLAND_DISPLAY") &&
          (Set(env, "XDG_RUNTIME_DIR") || *env("WAYLAND_DISPLAY") == '/')))
      continue;
    chosen.push_back(driver);
  }
  return chosen;
}

bool StartVideo(std::string& error) {
  Environment env = [](const char* name) { return std::getenv(name); };
  if (Set(env, "DISPLAY")) WatchXErrors();
  if (Set(env, "SDL_VIDEODRIVER")) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    error = SDL_GetError();
    return false;
  }
  std::vector<std::string> built;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) built.emplace_back(SDL_GetVideoDriver(i));
  std::string tried;
  for (const std::string& driver : VideoDrivers(built, env)) {
    // One driver per attempt, so that a failure can be reported under its own cause.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver.c_str());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    // Two failures build " (first; second"; the closing bracket is added once the loop is over.
    tried += tried.empty() ? " (" : "; ";
    if (Named(driver, "x11"))
      tried += std::string("no X server answers at DISPLAY=") + env("DISPLAY");
    else if (Named(driver, "wayland"))
      tried += std::string("no compositor answers at WAYLAND_DISPLAY=") + env("WAYLAND_DISPLAY");
    else
      tried += SDL_GetError();
  }
  // Otherwise the last driver that failed would stay selected.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
  error = "no display to show it on";
  if (!Set(env, "DISPLAY") && !Set(env, "WAYLAND_DISPLAY"))
    error += ", DISPLAY and WAYLAND_DISPLAY are not set";
  if (!tried.empty()) error += tried + ")";
  return false;
}

}  // namespace platform::sdl

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARCHART_ADDRESS_SANITIZER 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define TARCHART_ADDRESS_SANITIZER 1
#endif

#ifdef TARCHART_ADDRESS_SANITIZER
// SDL's video opens D-Bus, which keeps a buffer to the end of the process;
// the leak checker of the sanitizer build is not to count it.
extern "C" const char* __lsan_default_suppressions() {
  // The leak sanitizer looks these functions up by name, hence C linkage outside the namespace.
  return "leak:libdbus-1.so\n";
}
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}
#endif
