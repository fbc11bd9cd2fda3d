#pragma once
// What a player's report shows, gathered from his player map alone (never
// from the full map), so that nothing his map does not show can reach it:
// his holdings as the statistics count them, the places and mines on his
// explored small hexes, and every explored small hex with its place on the
// picture.

#include <cstdint>
#include <string>
#include <vector>

#include "geometry/picture_frame.h"
#include "model/world.h"
#include "rules/game_turn.h"
#include "rules/visibility.h"

namespace report {

struct HexPosition {
  int GX = 0, GY = 0, N = 0;
};

// Every text below is code page 437, as the map holds it.
struct Holding {
  std::string Name;  // a terrain, a place kind or a mine kind
  uint32_t Count = 0;
};

struct ShownPlace {
  int Number = 0;
  std::string Kind, Name;
  char Owner = ' ';
  HexPosition At;
  int LastSeen = 0;
  int Hex = -1;  // index into Hexes, -1 when its small hex is not listed
};

struct ShownMine {
  uint8_t Code = 0;
  std::string Kind;
  char Owner = ' ';
  HexPosition At;
  int LastSeen = 0;
  int Hex = -1;
};

struct ShownHex {
  HexPosition At;
  int LastSeen = 0;    // the turn it was last in sight, 0 never
  int X = -1, Y = -1;  // its centre on the picture, -1 when the picture does not show it
  model::HexFeld Feld;
  int Place = -1;  // index into Places, -1 for none
};

struct PictureGeometry {
  int Width = 0, Height = 0, HexSize = 0;
  geometry::PictureFrame Frame;
};

struct PlayerReport {
  std::string Game;  // UTF-8
  char Kennung = ' ';
  int Turn = 0;
  int MapXSize = 0, MapYSize = 0;
  std::size_t Explored = 0, InSight = 0;
  std::vector<Holding> Terrains;      // the empire's small hexes per land terrain
  std::vector<ShownPlace> OwnPlaces;  // its places, as the statistics list them
  std::vector<Holding> OwnMines;      // the mines on its small hexes per kind
  std::vector<ShownPlace> Places;     // every place the map shows
  std::vector<ShownMine> Mines;       // every mine the map shows
  std::vector<ShownHex> Hexes;        // every explored small hex
  PictureGeometry Picture;            // HexSize 0: no picture
  // What changed since the player's last map (UTF-8 text), filled in by
  // the turn.
  std::string ChangesText;
  bool FirstMap = true;
  // The small hexes the map outlines as changed.
  std::vector<HexPosition> Changed;
  // His own figures over the turns, this one's last.
  std::vector<rules::FiguresAt> History;
};

// The terrain of a code written out: its name, with ", Ödland" for waste
// land; "?" for a code of no terrain.
std::string TerrainName(uint8_t code);

// The report of empire turn t, its figures counted (rules::CountFigures):
// its player map and exploration, the ledger's turn of each small hex;
// picture gives where the small hexes stand.
PlayerReport BuildPlayerReport(const std::string& game, const rules::EmpireTurn& t,
                               const PictureGeometry& picture);

// "GX/GY:N", the way players write a position.
std::string PositionText(const HexPosition& p);

}  // namespace report
