#include "platform/sdl/x_errors.h"

#include <X11/Xlib.h>
#include <dlfcn.h>

namespace platform::sdl {

namespace {

using SetHandler = XErrorHandler (*)(XErrorHandler);

XErrorHandler xlibOwn = nullptr;
bool passOver = false;

int OnXError(Display* display, XErrorEvent* event) {
  if (passOver || !xlibOwn) return 0;
  return xlibOwn(display, event);
}

// XSetErrorHandler of the library SDL loads for its X11 driver, looked up
// rather than linked so that the program still starts where there is none;
// the library stays loaded to the end, as SDL's own use keeps it.
SetHandler LookUpSetHandler() {
  void* x11 = ::dlopen("libX11.so.6", RTLD_LAZY);
  return x11 ? reinterpret_cast<SetHandler>(::dlsym(x11, "XSetErrorHandler")) : nullptr;
}

}  // namespace

void WatchXErrors() {
  static const SetHandler set = LookUpSetHandler();
  passOver = false;
  if (!set) return;
  // Put in place again, it keeps the handler it passes errors on to.
  const XErrorHandler before = set(OnXError);
  if (before != OnXError) xlibOwn = before;
}

void PassOverXErrors() {
  passOver = true;
}

}  // namespace platform::sdl
