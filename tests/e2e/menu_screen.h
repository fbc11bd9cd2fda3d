#pragma once
// The main menu as a text dump shows it, and the dump split into its rows.

#include <sstream>
#include <string>
#include <vector>

namespace e2e {

// The 25 rows of a text dump (UTF-8, trailing blanks removed).
inline std::vector<std::string> DumpRows(const std::string& dump) {
  std::vector<std::string> rows;
  std::istringstream in(dump);
  for (std::string row; std::getline(in, row);) rows.push_back(row);
  return rows;
}

// The menu screen, rows 1..25.
inline std::vector<std::string> MenuRows() {
  std::vector<std::string> rows = {
      "",
      "    * * *   TARVOLAN   Map Editor   * * *",
      "        Karteneditor für die Spielleitung",
      "",
      "",
      "        1. Neue Karte erstellen",
      "        2. Karte anzeigen",
      "        3. Karte ändern",
      "        4. Reichsgebiete ändern",
      "        5. Spielerkarten erzeugen",
      "        6. Statistiken anzeigen",
      "",
      "        9. Program beenden",
  };
  rows.resize(25);
  return rows;
}

}  // namespace e2e
