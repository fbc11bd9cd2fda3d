#pragma once
// What the program needs of the world outside: a backend presents the active
// screen, takes pending input into the keyboard queue and the mouse driver
// and waits for more.  Two exist: the SDL2 window and the script
// runner.  Nothing above the platform sees more than this interface.

namespace platform {

// Which question the program is asking when it polls; the script runner
// applies its steps according to it.
enum class Query { Key, MouseButton, MousePosition };

class Backend {
 public:
  virtual ~Backend() = default;
  // Every question the program asks of the keyboard or the mouse is a poll:
  // take pending input and, at most at the display's rate, present the
  // screen when it changed.  An empty poll may sleep briefly.
  virtual void Poll(Query q) = 0;
  // Waits until new input may have arrived (a blocking key read).
  virtual void WaitForInput() = 0;
};

}  // namespace platform
