/*
 * Turns SDL button events into the driver's button bits, delaying a release that comes before any
 * query.
 */
#include "platform/sdl/buttons.h"

#include <SDL.h>

namespace platform::sdl {

uint16_t DriverButton(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return MouseDriver::Left;
    case SDL_BUTTON_RIGHT:
      return MouseDriver::Right;
    case SDL_BUTTON_MIDDLE:
      return MouseDriver::Middle;
    default:
      return 0;
  }
}

void Buttons::Press(uint16_t bit, MouseDriver& mouse) {
  mouse.Buttons |= bit;
  unseen_ |= bit;
  heldBack_ &= ~bit;
}

void Buttons::Release(uint16_t bit, MouseDriver& mouse) {
  if (unseen_ & bit)
    heldBack_ |= bit;
  else
    mouse.Buttons &= ~bit;
}

void Buttons::AnswerQuery(MouseDriver& mouse) {
  // The first query after a quick click finds its bit in unseen_ and leaves it down; the second
  // lifts it.
  mouse.Buttons &= ~(heldBack_ & ~unseen_);
  heldBack_ &= unseen_;
  unseen_ = 0;
}

}  // namespace platform::sdl
