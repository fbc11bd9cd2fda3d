#pragma once
// The reports of a turn: L.html and L.json per empire.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "geometry/picture_frame.h"
#include "rules/game_turn.h"

namespace report {

// What the game master's page and the message tell of one report.
struct ReportSummary {
  char Kennung = ' ';
  std::size_t Explored = 0, SmallHexes = 0;
  uint32_t OwnHexes = 0;
  std::size_t OwnPlaces = 0, OwnMines = 0;
  std::size_t InSight = 0, Changes = 0;
  bool FirstMap = true;
  std::string Page;  // L.html
};

// A player's picture as the turn drew it: the PNG (empty: none), the part
// of the world it shows and the small-hex size it was drawn at.
struct PlayerPicture {
  std::vector<uint8_t> Png;
  geometry::PictureFrame Frame;
  int HexSize = 0;
};

// L.json and L.html of empire turn t with its picture, made apart from
// one another's, so that the empires' reports can be made on several
// threads.
struct PlayerReportFiles {
  std::string Json;
  std::string ChangesText;  // L.changes.txt, which the page shows too
  ReportSummary Summary;    // its Page is L.html
};
PlayerReportFiles MakePlayerReport(const rules::EmpireTurn& t, const PlayerPicture& picture,
                                   const std::string& game);

}  // namespace report
