#pragma once
// The mouse buttons as the program sees them.  A click shorter than the
// program's loop must not be lost: a button released before any button
// query saw it down stays down for the one query that sees it.

#include <cstdint>

#include "platform/mouse_driver.h"

namespace platform::sdl {

// The driver's bit for an SDL button number; 0 for buttons it has not.
uint16_t DriverButton(uint8_t sdlButton);

class Buttons {
 public:
  void Press(uint16_t bit, MouseDriver& mouse);
  void Release(uint16_t bit, MouseDriver& mouse);
  // Called at every question for the buttons, before it is answered.
  void AnswerQuery(MouseDriver& mouse);
  // Whether a release waits for a query to see its button down first.
  bool HoldsRelease() const { return heldBack_ != 0; }

 private:
  uint16_t unseen_ = 0;    // buttons pressed since the last button query
  uint16_t heldBack_ = 0;  // their releases, applied at the query after that
};

}  // namespace platform::sdl
