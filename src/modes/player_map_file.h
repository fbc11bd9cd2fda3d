#pragma once
// The files of the player-map generator: the visibility file that carries
// exploration from one turn to the next, and the player map file, a map file
// of the world as the player sees it.

#include <cstdint>
#include <string>
#include <vector>

#include "model/world.h"
#include "modes/visibility.h"

namespace modes {

// Two size bytes, then the bitmap: 2 + 6 * x * y bytes.
std::vector<uint8_t> EncodeVisibility(uint8_t mapXSize, uint8_t mapYSize, const ASichtbarFeld& v);

enum class VisibilityRead {
  Loaded,
  Missing,  // cannot be opened
  Refused,  // made for a map of another size, or shorter than its sizes need
};

// Last turn's file for a world of the given size into v; bytes after the
// bitmap are ignored.  v is left alone unless the file is loaded.
VisibilityRead ReadVisibilityFile(const std::string& name, uint8_t mapXSize, uint8_t mapYSize,
                                  ASichtbarFeld& v);

// This turn's file; false, with any old file of that name untouched, when it
// could not be written.
bool WriteVisibilityFile(const std::string& name, uint8_t mapXSize, uint8_t mapYSize,
                         const ASichtbarFeld& v);

// The world the player map file holds: explored small hexes as the working
// map shows them, unexplored ones as the unexplored terrain and nothing else, and of
// the place table only the places that stand on explored small hexes; every
// other entry is free, so that a player cannot read off the file what his
// empire has never seen.
model::World PlayerMapWorld(const PlayerMapState& s);

// Writes PlayerMapWorld under fileName; false, with any old file of that
// name untouched, when it could not be written.  The working map is left as
// it is.
bool SavePlayerMap(const PlayerMapState& s, const std::string& fileName);

// True when both names stand for the same file, however they are written
// ("map", "./map", "dir/../map", a link to it).
bool SameFile(const std::string& a, const std::string& b);

}  // namespace modes
