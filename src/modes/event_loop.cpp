#include "modes/event_loop.h"

#include "modes/navigation.h"
#include "shell/console.h"
#include "shell/graphics.h"
#include "shell/mouse.h"

namespace modes {

void RunGraphicalMode(const render::Area& exitButton, const ModeHandlers& handlers) {
  shell::InitGraphics();
  handlers.DrawScreen();
  mouse::Active();
  mouse::MouseOn();

  int mx = 0, my = 0;
  char dummy = ' ';
  for (;;) {
    if (TakeClick(mx, my)) handlers.Click(mx, my);
    if (console::KeyPressed()) {
      dummy = console::ReadKey();
      handlers.Key(dummy);
    }
    if (console::UpCase(dummy) == 'X' || exitButton.Contains(mx, my)) break;
  }

  mouse::MouseOff();
  shell::DoneGraphics();
}

}  // namespace modes
