#include "app/main_menu.h"

#include <string>

#include "modes/modes.h"
#include "modes/refusals.h"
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

// Why the last command gave up stands under the menu until the next key.
constexpr int NoticeRow = 15;

// The menu, and under it the line the last command left; its length.
std::size_t ShowMenu() {
  console::ClrScr();
  for (const std::string& row : MenuRows) {
    console::Write(row);
    console::WriteLn();
  }
  const std::string notice = modes::TakeMenuNotice();
  if (!notice.empty()) {
    console::GotoXY(1, NoticeRow);
    console::Write(notice);
    console::GotoXY(1, NoticeRow - 1);
  }
  return notice.size();
}

// Waits for one of the menu keys; every other key, and a key without a
// character with its scan code, is passed over.  The first key clears the
// notice of the given length.
char MenuKey(std::size_t notice) {
  for (;;) {
    char key = console::ReadKey();
    if (notice > 0) {
      console::GotoXY(1, NoticeRow);
      console::Write(std::string(notice, ' '));
      console::GotoXY(1, NoticeRow - 1);
      notice = 0;
    }
    if (key == 0)
      console::ReadKey();
    else if ((key >= '1' && key <= '7') || key == '9')
      return key;
  }
}

}  // namespace

void RunMainMenu(model::World& w) {
  for (;;) {
    switch (MenuKey(ShowMenu())) {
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
