#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/buttons.h"

namespace {

using platform::MouseDriver;

// A story of presses (P), releases (R) and button queries (Q) of the left
// button; the answer is what each query saw, 1 for held, 0 for not.
std::string Seen(const std::string& story) {
  platform::sdl::Buttons buttons;
  MouseDriver mouse;
  std::string seen;
  for (char step : story) {
    if (step == 'P') buttons.Press(MouseDriver::Left, mouse);
    if (step == 'R') buttons.Release(MouseDriver::Left, mouse);
    if (step == 'Q') {
      buttons.AnswerQuery(mouse);
      seen += mouse.Buttons & MouseDriver::Left ? '1' : '0';
    }
  }
  return seen;
}

TEST(SdlButtons, AClickShorterThanTheLoopIsSeenByOneQuery) {
  struct Case {
    const char* Story;
    const char* Seen;
  };
  const Case cases[] = {
      {"QPQQRQQ", "01100"},  // a slow click: held while held
      {"QPRQQ", "010"},      // released before any query: held for the first one only
      {"PRPRQQ", "10"},      // two quick clicks between queries count as one
      {"PRQPQRQ", "110"},    // a second press before the held-back release is applied
      {"PRPQQ", "11"},       // pressed again: the release is forgotten
      {"PQRPRQQ", "110"},
  };
  for (const Case& c : cases) EXPECT_EQ(Seen(c.Story), c.Seen) << c.Story;
}

TEST(SdlButtons, EachButtonIsHeldBackOnItsOwn) {
  platform::sdl::Buttons buttons;
  MouseDriver mouse;
  buttons.Press(MouseDriver::Left, mouse);
  buttons.AnswerQuery(mouse);
  buttons.Press(MouseDriver::Right, mouse);
  buttons.Release(MouseDriver::Right, mouse);
  buttons.Release(MouseDriver::Left, mouse);  // seen already: up at once
  EXPECT_EQ(mouse.Buttons, MouseDriver::Right);
  buttons.AnswerQuery(mouse);
  EXPECT_EQ(mouse.Buttons, MouseDriver::Right);
  buttons.AnswerQuery(mouse);
  EXPECT_EQ(mouse.Buttons, 0);
}

TEST(SdlButtons, SdlButtonsMapToTheDriversBits) {
  EXPECT_EQ(platform::sdl::DriverButton(SDL_BUTTON_LEFT), MouseDriver::Left);
  EXPECT_EQ(platform::sdl::DriverButton(SDL_BUTTON_RIGHT), MouseDriver::Right);
  EXPECT_EQ(platform::sdl::DriverButton(SDL_BUTTON_MIDDLE), MouseDriver::Middle);
  EXPECT_EQ(platform::sdl::DriverButton(SDL_BUTTON_X1), 0);
}

}  // namespace
