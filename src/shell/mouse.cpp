#include "shell/mouse.h"

#include "platform/machine.h"

namespace mouse {

namespace {
platform::MouseDriver& Driver() {
  return platform::TheMachine().Mouse;
}
}  // namespace

// Whether a mouse is present is not asked: the driver always answers.
void Active() {
  Driver().Reset();
}

void MouseOn() {
  Driver().Show();
}

void MouseOff() {
  Driver().Hide();
}

uint16_t MouseButton() {
  platform::Poll(platform::Query::MouseButton);
  return Driver().Buttons;
}

int16_t MouseX() {
  platform::Poll(platform::Query::MousePosition);
  return static_cast<int16_t>(Driver().X);
}

int16_t MouseY() {
  platform::Poll(platform::Query::MousePosition);
  return static_cast<int16_t>(Driver().Y);
}

}  // namespace mouse
