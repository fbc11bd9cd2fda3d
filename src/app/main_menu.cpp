#include "app/main_menu.h"

#include <string>

#include "modes/modes.h"
#include "platform/cp437.h"
#include "shell/console.h"

namespace app {

namespace {

const std::string MenuRows[] = {
    "",
    "    * * *   TARVOLAN   Map Editor   * * *",
    "        Karteneditor für die Spielleitung"_cp.str(),
    "",
    "",
    "        1. Neue Karte erstellen          ",
    "        2. Karte anzeigen                ",
    "        3. Karte ändern                  "_cp.str(),
    "        4. Reichsgebiete ändern          "_cp.str(),
    "        5. Spielerkarten erzeugen        ",
    "        6. Statistiken anzeigen          ",
    "",
    "        9. Program beenden               ",
};

void ShowMenu() {
  console::ClrScr();
  for (const std::string& row : MenuRows) {
    console::Write(row);
    console::WriteLn();
  }
}

// Waits for one of the menu keys; every other key, and a key without a
// character with its scan code, is passed over.
char MenuKey() {
  for (;;) {
    char key = console::ReadKey();
    if (key == 0)
      console::ReadKey();
    else if ((key >= '1' && key <= '7') || key == '9')
      return key;
  }
}

}  // namespace

void RunMainMenu(model::World& w) {
  for (;;) {
    ShowMenu();
    switch (MenuKey()) {
      case '1':
        modes::NewMap(w);
        break;
      case '2':
        modes::DrawChart(w);
        break;
      case '3':
        modes::EditChart(w);
        break;
      case '4':
        modes::EditLocals(w);
        break;
      case '5':
        modes::PlayerMap(w);
        break;
      case '6':
        modes::PlayerStats(w);
        break;
      case '9':
        model::ReleaseBlocks(w);
        return;
    }
  }
}

}  // namespace app
