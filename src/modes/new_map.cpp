// Menu item 1: a new, empty world of a size asked for, saved at once.

#include <string>

#include "model/number_input.h"
#include "modes/map_dialogs.h"
#include "modes/modes.h"
#include "modes/refusals.h"
#include "platform/cp437.h"
#include "shell/answers.h"
#include "shell/console.h"

namespace modes {

using namespace model;

namespace {

// The answer as a whole number within low..high (and even when asked), or
// -1.  A refused answer, but for an empty one, leaves its reason for the
// menu.
long AskNumber(std::string_view question, std::string_view what, long low, long high, bool even) {
  console::Write(question);
  const std::string answer = console::ReadLine();
  long value;
  std::string why;
  if (!ReadWholeNumber(answer, value))
    why = "keine Zahl";
  else if (value < low)
    why = "zu klein (mindestens " + std::to_string(low) + ")";
  else if (value > high)
    why = "zu groß (höchstens "_cp.str() + std::to_string(high) + ")";
  else if (even && value % 2 != 0)
    why = "ungerade";
  else
    return value;
  if (!answer.empty()) TellAtMenu(Refusal(std::string(what) + " " + answer, why));
  return -1;
}

}  // namespace

void NewMap(World& w) {
  console::GotoXY(1, 14);
  long x = AskNumber("  X-Größe der Karte (gerade) : "_cp, "X-Größe"_cp, 2, MaxMapXSize, true);
  if (x < 0) return;
  long y = AskNumber("  Y-Größe der Karte          : "_cp, "Y-Größe"_cp, 1, MaxMapYSize, false);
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
    if (console::ReadKey() == 0) console::ReadKey();
  }
}

}  // namespace modes
