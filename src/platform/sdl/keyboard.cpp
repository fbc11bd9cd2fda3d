#include "platform/sdl/keyboard.h"

#include <string_view>

#include "platform/cp437.h"

namespace platform::sdl {

namespace {

// Scan codes of the PC for the keys without a character, 0 for the others.
uint8_t PcScanCode(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_UP:
      return scan::Up;
    case SDL_SCANCODE_DOWN:
      return scan::Down;
    case SDL_SCANCODE_LEFT:
      return scan::Left;
    case SDL_SCANCODE_RIGHT:
      return scan::Right;
    case SDL_SCANCODE_HOME:
      return scan::Home;
    case SDL_SCANCODE_END:
      return scan::End;
    case SDL_SCANCODE_PAGEUP:
      return scan::PgUp;
    case SDL_SCANCODE_PAGEDOWN:
      return scan::PgDn;
    case SDL_SCANCODE_INSERT:
      return scan::Ins;
    case SDL_SCANCODE_DELETE:
      return scan::Del;
    default:
      if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F10)
        return static_cast<uint8_t>(scan::F1 + (code - SDL_SCANCODE_F1));
      return 0;
  }
}

// Control keys that have a byte of their own; text events never carry them.
uint8_t ControlByte(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return 13;
    case SDL_SCANCODE_BACKSPACE:
      return 8;
    case SDL_SCANCODE_ESCAPE:
      return 27;
    case SDL_SCANCODE_TAB:
      return 9;
    default:
      return 0;
  }
}

// Ctrl with a letter is that letter's control byte (Ctrl+A 1 .. Ctrl+Z 26),
// as the PC delivers it; the undo keys Ctrl+Z and Ctrl+Y among them.  The
// letter is the one the layout puts on the key; with Alt or AltGr held it
// is no control key.
uint8_t ControlLetter(const SDL_Keysym& key) {
  if (!(key.mod & KMOD_CTRL) || (key.mod & (KMOD_ALT | KMOD_MODE))) return 0;
  if (key.sym < SDLK_a || key.sym > SDLK_z) return 0;
  return static_cast<uint8_t>(key.sym - SDLK_a + 1);
}

// The keypad as with Num Lock on.
char KeypadCharacter(SDL_Scancode code) {
  if (code == SDL_SCANCODE_KP_0) return '0';
  if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9)
    return static_cast<char>('1' + (code - SDL_SCANCODE_KP_1));
  if (code == SDL_SCANCODE_KP_PLUS) return '+';
  if (code == SDL_SCANCODE_KP_MINUS) return '-';
  return 0;
}

}  // namespace

void Keyboard::KeyDown(const SDL_KeyboardEvent& event, KeyQueue& keys) {
  swallow_ = 0;
  SDL_Scancode code = event.keysym.scancode;
  if (uint8_t b = ControlByte(code)) {
    keys.Push(b);
  } else if (uint8_t letter = ControlLetter(event.keysym)) {
    keys.Push(letter);
    swallow_ = static_cast<char32_t>(event.keysym.sym);  // an input method may still send it
  } else if (uint8_t pc = PcScanCode(code)) {
    keys.PushExtended(pc);
  } else if (char c = KeypadCharacter(code)) {
    keys.Push(static_cast<uint8_t>(c));
    swallow_ = static_cast<char32_t>(c);
  } else if (code == SDL_SCANCODE_KP_PERIOD && !(event.keysym.mod & KMOD_NUM)) {
    // The keypad's Del; with Num Lock on its character comes as text.
    keys.PushExtended(scan::Del);
  }
}

void Keyboard::TextInput(const char* utf8, KeyQueue& keys) {
  // Decoded character by character, so that a character without a byte is
  // dropped rather than typed as '?'.
  std::string_view text(utf8);
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t length = 1;
    while (i + length < text.size() &&
           (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80)
      ++length;
    std::string one = cp437::FromUtf8(text.substr(i, length));
    i += length;
    if (one.size() != 1) continue;
    auto b = static_cast<unsigned char>(one[0]);
    if (b == '?' && text[i - length] != '?') continue;
    if (swallow_ != 0 && cp437::ToUnicode(b) == swallow_) {
      swallow_ = 0;
      continue;
    }
    swallow_ = 0;
    if (b >= 0x20) keys.Push(b);
  }
}

}  // namespace platform::sdl
