#pragma once
// A whole turn of the game master: for each empire the player map, this
// turn's visibility file and the statistics, made exactly as the
// player-map generator makes them when the user clicks nothing but "Save"
// and "Exit".  Nothing is written here: the files of every empire are
// gathered (TurnOutputs) and the turn's folder takes them together.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "geometry/picture_frame.h"
#include "model/world.h"
#include "rules/turn_outputs.h"
#include "rules/visibility.h"

namespace rules {

struct EmpireTurn {
  char Kennung = ' ';
  model::World PlayerMap;        // the player map file's world
  ASichtbarFeld Visibility;      // explored now, the next turn's exploration
  std::string Stats;             // the statistics, UTF-8
  std::vector<uint8_t> Picture;  // the PNG; empty without a picture
  geometry::PictureFrame Frame;  // the part of the world the picture shows
  std::string PictureFailure;    // why a picture asked for is missing, else empty
  std::size_t Explored = 0;      // small hexes the player has explored now
};

// Builds the player map of kennung from the full map and last turn's
// exploration; the picture, of the player's map as the generator shows it,
// at small-hex size pictureSize, or none when it is 0.  The full map is not
// changed.  One call per empire, independent of the others.
EmpireTurn PlayEmpireTurn(const model::World& full, char kennung, ASichtbarFeld lastTurn,
                          int pictureSize);

// Adds L.map, L.png (when there is a picture), L.txt and L.vis.
void AddEmpireFiles(const EmpireTurn& t, TurnOutputs& outputs);

}  // namespace rules
