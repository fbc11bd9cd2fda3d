#pragma once
// The shape every graphical mode shares: enter graphics mode, draw the
// mode's screen, show the pointer, poll the mouse and the keyboard until "X"
// or a click on the mode's "Exit" button, and leave graphics mode.  F1 shows
// the legend; a mode with a history undoes with Ctrl+Z and redoes with
// Ctrl+Y, and asks before a close of the window throws unsaved work away.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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
  // The scan code of a key without a character, after Key has had it as a
  // character; may be empty.
  std::function<void(uint8_t scan)> ExtendedKey = {};
  // "G" or "g" typed as a character (never the scan code 71 of Home): the
  // mode's jump to a great hex; may be empty.
  std::function<void()> Jump = {};
  // Any other character typed as itself (never a scan code), upper case:
  // the keys of the finding, measuring and painting aids; may be empty.
  std::function<void(char upper)> Letter = {};
  // A mouse button pressed at (mx, my): true when the mode follows the
  // pointer itself until every button is up (a drag of the brush), so that
  // no click follows; may be empty.
  std::function<bool(int mx, int my)> Press = {};
  // Ctrl+Z and Ctrl+Y, the bytes 26 and 25 typed as characters; may be empty.
  std::function<void()> Undo = {}, Redo = {};
  // Whether the mode holds changes that are not saved; empty when it never
  // does.  A close of the window asks first when it does.
  std::function<bool()> Unsaved = {};
  // Whether leaving the mode ("X", "Exit") throws changes away, so that it
  // asks first; empty: as Unsaved.
  std::function<bool()> LeaveUnsaved = {};
  // The mode's own keys for the legend, code page 437.
  std::vector<std::string> LegendKeys = {};
};

// Each pass looks once at the mouse and once at the keyboard and never
// waits.  The loop ends when the last character read is "X" or "x" (so the
// scan codes 88 and 120 of an extended key end it too) or when the last
// click was released on exitButton; with changes that leaving would throw
// away, only after "j" to the question on the coordinate line.
void RunGraphicalMode(const render::Area& exitButton, const ModeHandlers& handlers);

// How many clicks and keys the modes' loops have handed on so far: a key
// that acts again when pressed again right after tells so by it.
uint64_t ModeInputs();

}  // namespace modes
