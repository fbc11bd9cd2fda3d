// Menu item 1: a new, empty world of a size asked for, saved at once.

#include "model/number_input.h"
#include "modes/map_dialogs.h"
#include "modes/modes.h"
#include "platform/cp437.h"
#include "shell/answers.h"
#include "shell/console.h"

namespace modes {

using namespace model;

namespace {

// The answer as a whole number within low..high, or -1.
long AskNumber(std::string_view question, long low, long high) {
  console::Write(question);
  long value;
  if (!ReadWholeNumber(console::ReadLine(), value) || value < low || value > high) return -1;
  return value;
}

}  // namespace

void NewMap(World& w) {
  console::GotoXY(1, 14);
  long x = AskNumber("  X-Größe der Karte (gerade) : "_cp, 1, MaxMapXSize);
  if (x < 0 || x % 2 != 0) return;
  long y = AskNumber("  Y-Größe der Karte          : "_cp, 1, MaxMapYSize);
  if (y < 0) return;
  console::WriteLn();
  console::Write("  Karte erzeugen (");
  console::WriteNumber(x);
  console::Write(" x ");
  console::WriteNumber(y);
  console::Write(") (j/n) : ");
  if (!shell::Confirms(console::ReadLine())) return;

  SetUpBlocks(w, static_cast<uint8_t>(x), static_cast<uint8_t>(y));
  for (int i = 1; i <= Places; ++i) FreePlace(w.Orte[i]);

  bool failed = false;
  SaveMap(w, "", &failed);
  if (failed) {
    // Shown until a key is pressed, or the menu would wipe it at once.
    console::Write("  Karte nicht gespeichert!");
    console::ReadKey();
  }
}

}  // namespace modes
