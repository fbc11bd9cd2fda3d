#pragma once
// The window's input events fed into the machine: keys into the keyboard
// queue, the pointer and the buttons into the mouse driver.  Kept apart from
// the window so that hand-made events can drive it.

#include <SDL.h>

#include <cstdint>
#include <optional>

#include "platform/machine.h"
#include "platform/sdl/buttons.h"
#include "platform/sdl/keyboard.h"
#include "platform/sdl/placement.h"

namespace platform::sdl {

class WindowInput {
 public:
  explicit WindowInput(Machine& machine) : machine_(machine) {}

  // False for events that are not input (the window's own are the
  // window's business).  `now`: SDL's milliseconds at the event.
  bool Handle(const SDL_Event& event, const WindowSize& size, uint32_t now);
  // Applies a held-back release, and then the pointer's moves that came
  // after it.
  void AnswerButtonQuery();

  // Puts the pointer where the real one is, when that is over the window
  // (after the driver's reset, which puts it in the middle, for instance);
  // otherwise it stays where it is, not drawn, until the real one comes in.
  void FollowRealPointer(bool inWindow, int windowX, int windowY, const WindowSize& size);
  // Whether the driver's pointer is to be drawn: shown by the driver and the
  // real pointer over the picture, so that the two are never apart.
  bool PointerDrawn() const { return machine_.Mouse.Visible() && overPicture_; }
  bool OverPicture() const { return overPicture_; }
  uint32_t LastInput() const { return lastInput_; }

 private:
  void MovePointer(int windowX, int windowY, const WindowSize& size);

  // A move that came while a release was held back: the click counts where
  // its button was released, so the pointer goes on only with the release.
  struct Move {
    int WindowX, WindowY;
    WindowSize Size;
  };
  std::optional<Move> movedAfterRelease_;

  Machine& machine_;
  Keyboard keyboard_;
  Buttons buttons_;
  bool overPicture_ = false;
  uint32_t lastInput_ = 0;
};

}  // namespace platform::sdl
