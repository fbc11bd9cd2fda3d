#pragma once
// The shape every graphical mode shares: enter graphics mode, draw the
// mode's screen, show the pointer, poll the mouse and the keyboard until "X"
// or a click on the mode's "Exit" button, and leave graphics mode.

#include <functional>

#include "render/screen_areas.h"

namespace modes {

struct ModeHandlers {
  // Draws the mode's screen, right after graphics mode has been entered.
  std::function<void()> DrawScreen;
  // A click, at the point where the buttons were released.
  std::function<void(int mx, int my)> Click;
  // A character read from the keyboard.  A key without a character comes
  // as 0 and then its scan code, each on its own.
  std::function<void(char key)> Key;
};

// Each pass looks once at the mouse and once at the keyboard and never
// waits.  The loop ends when the last character read is "X" or "x" (so the
// scan codes 88 and 120 of an extended key end it too) or when the last
// click was released on exitButton.
void RunGraphicalMode(const render::Area& exitButton, const ModeHandlers& handlers);

}  // namespace modes
