#include "platform/sdl/x_errors.h"

#include <X11/Xlib.h>
#include <dlfcn.h>

namespace platform::sdl {

namespace {

XErrorHandler xlibOwn = nullptr;
bool passOver = false;

int OnXError(Display* display, XErrorEvent* event) {
  if (passOver || !xlibOwn) return 0;
  return xlibOwn(display, event);
}

}  // namespace

void WatchXErrors() {
  static bool watching = false;
  if (watching) return;
  watching = true;
  // The library SDL loads for its X11 driver, looked up rather than linked
  // so that the program still starts where there is none; it stays loaded
  // to the end, as SDL's own use keeps it.
  void* x11 = ::dlopen("libX11.so.6", RTLD_LAZY);
  if (!x11) return;
  using SetHandler = XErrorHandler (*)(XErrorHandler);
  auto set = reinterpret_cast<SetHandler>(::dlsym(x11, "XSetErrorHandler"));
  if (set) xlibOwn = set(OnXError);
}

void PassOverXErrors() {
  passOver = true;
}

}  // namespace platform::sdl
