#pragma once
// The reports of a turn, added to the turn's files: L.html and L.json per
// empire.

#include <cstddef>
#include <cstdint>
#include <string>

#include "rules/game_turn.h"
#include "rules/turn_outputs.h"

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

// L.json and L.html of empire turn t, made apart from adding them, so that
// the empires' reports can be made on several threads; pictureSize is the
// small-hex size its picture was drawn at (0: none).
struct PlayerReportFiles {
  std::string Json;
  std::string ChangesText;  // L.changes.txt, which the page shows too
  ReportSummary Summary;    // its Page is L.html
};
PlayerReportFiles MakePlayerReport(const rules::EmpireTurn& t, const std::string& game,
                                   int pictureSize);
void AddPlayerReport(const PlayerReportFiles& f, rules::TurnOutputs& outputs);

// Both at once.
ReportSummary AddPlayerReport(const rules::EmpireTurn& t, const std::string& game, int pictureSize,
                              rules::TurnOutputs& outputs);

}  // namespace report
