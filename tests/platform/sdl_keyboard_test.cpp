#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/keyboard.h"
#include "platform/sdl_events.h"

namespace {

using sdl_events::Key;
using sdl_events::Text;

// Feeds the events in order and returns the bytes the queue holds.
std::string Typed(const std::vector<SDL_Event>& events) {
  platform::sdl::Keyboard keyboard;
  platform::KeyQueue keys;
  for (const SDL_Event& e : events) {
    if (e.type == SDL_KEYDOWN)
      keyboard.KeyDown(e.key, keys);
    else
      keyboard.TextInput(e.text.text, keys);
  }
  std::string bytes;
  while (!keys.Empty()) bytes += static_cast<char>(keys.Pop());
  return bytes;
}

std::string Extended(uint8_t scan) {
  return std::string(1, '\0') + static_cast<char>(scan);
}

TEST(SdlKeyboard, KeysWithoutACharacterGiveZeroAndTheirScanCode) {
  struct Case {
    SDL_Scancode Code;
    uint8_t Scan;
  };
  const Case cases[] = {
      {SDL_SCANCODE_UP, 72},     {SDL_SCANCODE_DOWN, 80},     {SDL_SCANCODE_LEFT, 75},
      {SDL_SCANCODE_RIGHT, 77},  {SDL_SCANCODE_HOME, 71},     {SDL_SCANCODE_END, 79},
      {SDL_SCANCODE_PAGEUP, 73}, {SDL_SCANCODE_PAGEDOWN, 81}, {SDL_SCANCODE_INSERT, 82},
      {SDL_SCANCODE_DELETE, 83}, {SDL_SCANCODE_F1, 59},       {SDL_SCANCODE_F5, 63},
      {SDL_SCANCODE_F10, 68},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Typed({Key(c.Code)}), Extended(c.Scan)) << SDL_GetScancodeName(c.Code);
}

TEST(SdlKeyboard, ControlKeysHaveTheirBytesAndOtherKeysWaitForTheirText) {
  struct Case {
    SDL_Scancode Code;
    std::string Bytes;
  };
  const Case cases[] = {
      {SDL_SCANCODE_RETURN, "\r"},   {SDL_SCANCODE_KP_ENTER, "\r"}, {SDL_SCANCODE_BACKSPACE, "\b"},
      {SDL_SCANCODE_ESCAPE, "\x1b"}, {SDL_SCANCODE_TAB, "\t"},      {SDL_SCANCODE_A, ""},
      {SDL_SCANCODE_F11, ""},        {SDL_SCANCODE_LSHIFT, ""},     {SDL_SCANCODE_SPACE, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Typed({Key(c.Code)}), c.Bytes) << SDL_GetScancodeName(c.Code);
}

TEST(SdlKeyboard, CtrlWithALetterIsItsControlByte) {
  EXPECT_EQ(Typed({Key(SDL_SCANCODE_Z, KMOD_LCTRL)}), "\x1A");
  EXPECT_EQ(Typed({Key(SDL_SCANCODE_Y, KMOD_RCTRL)}), "\x19");
  EXPECT_EQ(Typed({Key(SDL_SCANCODE_A, KMOD_LCTRL)}), "\x01");
  // A letter an input method still sends after the key is not typed too.
  EXPECT_EQ(Typed({Key(SDL_SCANCODE_Z, KMOD_LCTRL), Text("z")}), "\x1A");
  // With Alt or AltGr it is no control key: the text decides.
  EXPECT_EQ(Typed({Key(SDL_SCANCODE_Q, KMOD_LCTRL | KMOD_LALT), Text("@")}), "@");
  EXPECT_EQ(Typed({Key(SDL_SCANCODE_Q, KMOD_LCTRL | KMOD_MODE), Text("@")}), "@");
  // Ctrl with a key that is no letter gives nothing of its own.
  EXPECT_EQ(Typed({Key(SDL_SCANCODE_1, KMOD_LCTRL)}), "");
  EXPECT_EQ(Typed({Key(SDL_SCANCODE_Z)}), "");
}

TEST(SdlKeyboard, TheKeypadGivesDigitsPlusAndMinusWhateverNumLockSays) {
  struct Case {
    SDL_Scancode Code;
    char Character;
  };
  const Case cases[] = {
      {SDL_SCANCODE_KP_0, '0'}, {SDL_SCANCODE_KP_1, '1'},    {SDL_SCANCODE_KP_2, '2'},
      {SDL_SCANCODE_KP_3, '3'}, {SDL_SCANCODE_KP_7, '7'},    {SDL_SCANCODE_KP_8, '8'},
      {SDL_SCANCODE_KP_9, '9'}, {SDL_SCANCODE_KP_PLUS, '+'}, {SDL_SCANCODE_KP_MINUS, '-'},
  };
  for (const Case& c : cases) {
    std::string one(1, c.Character);
    // Num Lock off: no text follows.  On: the key's own text follows and is
    // not typed a second time, but the next one is.
    EXPECT_EQ(Typed({Key(c.Code)}), one) << c.Character;
    EXPECT_EQ(Typed({Key(c.Code, KMOD_NUM), Text(one.c_str())}), one) << c.Character;
    EXPECT_EQ(Typed({Key(c.Code, KMOD_NUM), Text(one.c_str()), Text(one.c_str())}), one + one)
        << c.Character;
  }
}

TEST(SdlKeyboard, OnlyTheKeypadsOwnTextIsSwallowed) {
  // A different character after a keypad key, or a key in between, is typed.
  EXPECT_EQ(Typed({Key(SDL_SCANCODE_KP_8), Text("9")}), "89");
  EXPECT_EQ(Typed({Key(SDL_SCANCODE_KP_8), Key(SDL_SCANCODE_A), Text("8")}), "88");
  EXPECT_EQ(Typed({Key(SDL_SCANCODE_KP_MINUS, KMOD_NUM), Text("-")}), "-");
}

TEST(SdlKeyboard, TheKeypadsPointIsDelWithoutNumLockAndTextWithIt) {
  EXPECT_EQ(Typed({Key(SDL_SCANCODE_KP_PERIOD)}), Extended(83));
  EXPECT_EQ(Typed({Key(SDL_SCANCODE_KP_PERIOD, KMOD_NUM), Text(",")}), ",");
}

TEST(SdlKeyboard, TextArrivesInCodePage437AndCharactersWithoutAByteAreDropped) {
  struct Case {
    const char* Utf8;
    std::string Bytes;
  };
  const Case cases[] = {
      {"a", "a"}, {"Z", "Z"},    {"ä", "\x84"}, {"Öß", "\x99\xE1"},
      {"?", "?"}, {"a€b", "ab"}, {"😀", ""},     {"\r", ""},  // control characters come as keys
  };
  for (const Case& c : cases) EXPECT_EQ(Typed({Text(c.Utf8)}), c.Bytes) << c.Utf8;
}

}  // namespace
