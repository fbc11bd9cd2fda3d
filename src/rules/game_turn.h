#pragma once
// A whole turn of the game master: for each empire the player map, this
// turn's visibility file and the statistics, made exactly as the
// player-map generator makes them when the user clicks nothing but "Save"
// and "Exit".

#include <cstddef>
#include <string>
#include <vector>

#include "model/world.h"
#include "rules/visibility.h"

namespace rules {

// The files of one empire in a folder: <L>.map, <L>.png, <L>.txt, <L>.vis.
struct TurnFiles {
  std::string Map, Picture, Stats, Visibility;
  std::vector<std::string> All() const { return {Map, Picture, Stats, Visibility}; }
};
TurnFiles TurnFileNames(const std::string& folder, char kennung);

struct EmpireTurn {
  std::string FailedFile;    // empty when every file was written; errno tells why
  std::size_t Explored = 0;  // small hexes the player has explored now
};

// Builds the player map of kennung from the full map and last turn's
// exploration, and writes its files; the picture, of the player's map as
// the generator shows it, at small-hex size pictureSize, or none when it
// is 0, in the faces graph::LoadFonts loaded last.  The full map is not
// changed.  Any thread may play an empire's turn while others play theirs.
EmpireTurn PlayEmpireTurn(const model::World& full, char kennung, ASichtbarFeld lastTurn,
                          const TurnFiles& files, int pictureSize);

}  // namespace rules
