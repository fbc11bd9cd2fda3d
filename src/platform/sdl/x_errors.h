#pragma once
// X errors that come after the program has ended cleanly.  SDL's X11 driver
// sends a request about its window from a second connection (the wake-up of
// an event wait); one that reaches the X server after the window is
// destroyed is answered with BadWindow, which Xlib reports only when SDL
// closes that connection in SDL_Quit, and Xlib's own handler then ends the
// process with exit code 1 although all was done.  While the window is in
// use an X error still goes on to Xlib's own handler, which reports it and
// ends the program; once the window is being taken down it is passed over.

namespace platform::sdl {

// Puts the handler in place before SDL opens its X connections, in front of
// the one there before, to which it passes errors on; nothing where there is
// no libX11 to load.
void WatchXErrors();
// From here on an X error ends nothing: the window is going away.
void PassOverXErrors();

}  // namespace platform::sdl
