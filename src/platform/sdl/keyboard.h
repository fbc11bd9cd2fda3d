#pragma once
// Keyboard events of the window as the PC's key bytes.  Keys without a
// character come from key events; characters come from text events, except
// the keypad's digits, "+" and "-", which come from key events whatever
// Num Lock says; the text event that may follow them is dropped, so that no
// key arrives twice.  The keypad's point is Del while Num Lock is off.

#include <SDL.h>

#include "platform/key_queue.h"

namespace platform::sdl {

class Keyboard {
 public:
  void KeyDown(const SDL_KeyboardEvent& event, KeyQueue& keys);
  void TextInput(const char* utf8, KeyQueue& keys);

 private:
  char32_t swallow_ = 0;  // the character a key event has already delivered
};

}  // namespace platform::sdl
