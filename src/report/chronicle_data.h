#pragma once
// What the chronicle of a game knows of each turn: the figures of its
// summary and, where the folder keeps it, who owned what.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace report {

struct EmpireFigures {
  char Kennung = ' ';
  int64_t SmallHexes = 0, Explored = 0, Places = 0;
};

struct PlaceState {
  int Number = 0, Kind = 0;
  std::string Name;  // UTF-8
  char Owner = ' ';
  std::string At;  // GX/GY:N
};

// political.json: one character per small hex (report::PoliticalMark),
// great hexes row by row, small hexes 1..48.
struct PoliticalState {
  int Width = 0, Height = 0;
  std::string Owners;
  std::vector<PlaceState> Places;
};

struct TurnRecord {
  int Turn = 0;
  std::string Folder;
  std::vector<EmpireFigures> Empires;  // as the summary lists them
  std::optional<PoliticalState> Map;   // none in a folder older than political.json
};

// The turns in order of their numbers, and the numbers between the first
// and the last for which no folder was given.
struct ChronicleData {
  std::vector<TurnRecord> Turns;
  std::vector<int> Missing;
};

}  // namespace report
