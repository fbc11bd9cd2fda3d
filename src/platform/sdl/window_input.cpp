/*
 * Turns SDL events into keyboard and mouse-driver input. Handle applies a mouse move at once
 * unless a button release is held back; then only the latest move is kept, and AnswerButtonQuery
 * applies it once no release is held any more.
 */
#include "platform/sdl/window_input.h"

namespace platform::sdl {

bool WindowInput::Handle(const SDL_Event& event, const WindowSize& size, uint32_t now) {
  switch (event.type) {
    case SDL_KEYDOWN:
      keyboard_.KeyDown(event.key, machine_.Keys);
      break;
    case SDL_TEXTINPUT:
      keyboard_.TextInput(event.text.text, machine_.Keys);
      break;
    case SDL_MOUSEMOTION:
      if (buttons_.HoldsRelease())
        movedAfterRelease_ = Move{event.motion.x, event.motion.y, size};
      else
        MovePointer(event.motion.x, event.motion.y, size);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // The button event carries its own, newer position; a move still waiting would later put the
      // pointer back to an older place.
      movedAfterRelease_.reset();
      MovePointer(event.button.x, event.button.y, size);
      uint16_t bit = DriverButton(event.button.button);
      if (event.type == SDL_MOUSEBUTTONDOWN)
        buttons_.Press(bit, machine_.Mouse);
      else
        buttons_.Release(bit, machine_.Mouse);
      break;
    }
    case SDL_WINDOWEVENT:
      if (event.window.event != SDL_WINDOWEVENT_LEAVE) return false;
      overPicture_ = false;
      break;
    default:
      return false;
  }
  // Only events taken as input get here, the pointer's leaving the window among them.
  lastInput_ = now;
  return true;
}

void WindowInput::AnswerButtonQuery() {
  buttons_.AnswerQuery(machine_.Mouse);
  // If a release is still held after the query, the waiting move stays for a later call.
  if (buttons_.HoldsRelease() || !movedAfterRelease_) return;
  MovePointer(movedAfterRelease_->WindowX, movedAfterRelease_->WindowY, movedAfterRelease_->Size);
  movedAfterRelease_.reset();
}

void WindowInput::FollowRealPointer(bool inWindow, int windowX, int windowY,
                                    const WindowSize& size) {
  if (inWindow)
    MovePointer(windowX, windowY, size);
  else
    overPicture_ = false;
}

void WindowInput::MovePointer(int windowX, int windowY, const WindowSize& size) {
  ScreenPoint p = WindowToScreen(windowX, windowY, size, ImageHeight(machine_.Active));
  // Over the bars the program reads the nearest edge of the picture.
  machine_.Mouse.MoveTo(p.X, p.Y);
  overPicture_ = p.OverPicture;
}

}  // namespace platform::sdl
