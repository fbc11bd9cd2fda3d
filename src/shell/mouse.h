#pragma once
// The mouse module: a thin layer over the platform's mouse driver.  Every
// query is a poll of the backend.

#include <cstdint>

namespace mouse {

void Active();  // reset: pointer hidden, in the middle of the screen
void MouseOn();
void MouseOff();
uint16_t MouseButton();
int16_t MouseX();
int16_t MouseY();

}  // namespace mouse
