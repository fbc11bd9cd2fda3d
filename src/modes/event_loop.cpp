#include "modes/event_loop.h"

#include <cstdint>
#include <functional>
#include <string_view>

#include "graph/graph.h"
#include "modes/coordinate_question.h"
#include "modes/legend.h"
#include "modes/navigation.h"
#include "platform/key_queue.h"
#include "platform/machine.h"
#include "shell/console.h"
#include "shell/graphics.h"
#include "shell/mouse.h"

namespace modes {

namespace {

constexpr char CtrlY = 25, CtrlZ = 26;

uint64_t inputs = 0;  // the window's thread alone runs the modes

// A key in a pass of the loop: the extras of the mode after its own Key.
void DispatchKey(const ModeHandlers& h, char key, bool scanCode) {
  ++inputs;
  h.Key(key);
  const auto byte = static_cast<uint8_t>(key);
  if (scanCode) {
    if (byte == platform::scan::F1) ShowLegend(h.LegendKeys);
    if (h.ExtendedKey) h.ExtendedKey(byte);
  } else if (console::UpCase(key) == 'G' && h.Jump) {
    h.Jump();
  } else if (key == CtrlZ && h.Undo) {
    h.Undo();
  } else if (key == CtrlY && h.Redo) {
    h.Redo();
  } else if (h.Letter) {
    h.Letter(console::UpCase(key));
  }
}

// Asks on the coordinate line whether to throw unsaved work away, the
// question's second row being what would follow; true for "j" or "J".  A
// close request of the window while it waits is no answer: it stays
// pending, for the loop to ask about.  The screen is put back as it was.
bool ConfirmUnsaved(std::string_view then) {
  const SavedScreen saved;
  ShowTwoRows("Nicht gespeichert.", then);
  const platform::CloseRequest& close = platform::TheMachine().Close;
  while (!console::KeyPressed())
    if (close.Pending) return false;
  const char answer = console::UpCase(console::ReadKey());
  if (answer == 0) console::ReadKey();  // the scan code of a key without a character
  return answer == 'J';
}

}  // namespace

uint64_t ModeInputs() {
  return inputs;
}

void RunGraphicalMode(const render::Area& exitButton, const ModeHandlers& handlers) {
  platform::CloseRequest& close = platform::TheMachine().Close;
  shell::InitGraphics();
  handlers.DrawScreen();
  mouse::Active();
  mouse::MouseOn();

  // Only a mode that can hold unsaved work takes the window's close request.
  close = {.Taken = static_cast<bool>(handlers.Unsaved), .Pending = false};
  const std::function<bool()>& leaveUnsaved =
      handlers.LeaveUnsaved ? handlers.LeaveUnsaved : handlers.Unsaved;
  int mx = 0, my = 0;
  // The last key read: an x or X leaves the mode.
  char lastKey = ' ';
  bool scanNext = false;
  for (;;) {
    if (handlers.Press) {
      // One look at the buttons decides between the mode's drag and a click.
      if (mouse::MouseButton() != 0) {
        if (handlers.Press(mouse::MouseX(), mouse::MouseY())) {
          ++inputs;
          mx = my = 0;  // the drag ends nowhere near "Exit"
        } else if (TakeClick(mx, my)) {
          ++inputs;
          handlers.Click(mx, my);
        }
      }
    } else if (TakeClick(mx, my)) {
      ++inputs;
      handlers.Click(mx, my);
    }
    if (console::KeyPressed()) {
      lastKey = console::ReadKey();
      DispatchKey(handlers, lastKey, scanNext);
      scanNext = !scanNext && lastKey == 0;
    }
    if (close.Pending) {
      close.Pending = false;
      if (!handlers.Unsaved() || ConfirmUnsaved("Beenden? (j/n)")) platform::Exit(0);
    }
    if (console::UpCase(lastKey) == 'X' || exitButton.Contains(mx, my)) {
      if (!leaveUnsaved || !leaveUnsaved() || ConfirmUnsaved("Verlassen? (j/n)")) break;
      // Staying: neither the key nor the click asks again.
      lastKey = ' ';
      mx = my = 0;
    }
  }
  close = {};

  mouse::MouseOff();
  shell::DoneGraphics();
}

}  // namespace modes
