#pragma once
// The files of the player-map generator: the visibility file that carries
// exploration from one turn to the next, and the player map file, a map file
// of the world as the player sees it.

#include <cstdint>
#include <string>
#include <vector>

#include "model/world.h"
#include "rules/visibility.h"

namespace rules {

// Two size bytes, then the bitmap: 2 + 6 * x * y bytes.
std::vector<uint8_t> EncodeVisibility(uint8_t mapXSize, uint8_t mapYSize, const ASichtbarFeld& v);

enum class VisibilityFit {
  Fits,
  OtherSize,  // made for a map of another size
  TooShort,   // shorter than its sizes need
};

// Last turn's file, as read, into v for a world of the given size; bytes
// after the bitmap are ignored.  v is left alone unless it fits.
VisibilityFit DecodeVisibility(const std::vector<uint8_t>& bytes, uint8_t mapXSize,
                               uint8_t mapYSize, ASichtbarFeld& v);

enum class VisibilityRead {
  Loaded,
  Missing,     // nothing of that name
  Unreadable,  // not a plain file, or a read failed
  Refused,     // made for a map of another size, or shorter than its sizes need
};

// Last turn's file by name, read and decoded as above; why, when given,
// says why it is missing or unreadable in the words of a failed read.
VisibilityRead ReadVisibilityFile(const std::string& name, uint8_t mapXSize, uint8_t mapYSize,
                                  ASichtbarFeld& v, std::string* why = nullptr);

// Why a visibility file that loads no bitmap for world w is refused.
std::string VisibilityRefusal(const model::World& w);

// This turn's file; false, with any old file of that name untouched, when it
// could not be written.
bool WriteVisibilityFile(const std::string& name, uint8_t mapXSize, uint8_t mapYSize,
                         const ASichtbarFeld& v);

// The world the player map file holds: explored small hexes as the working
// map shows them, unexplored ones as the unexplored terrain and nothing else, and of
// the place table only the places that stand on explored small hexes; every
// other entry is free, so that a player cannot read off the file what his
// empire has never seen.  An owner that is neither blank nor A..Z (the
// hidden mark among them) is written as blank.
model::World PlayerMapWorld(const PlayerMapState& s);

// The world a player's picture shows: the player map file's world, with the
// unexplored small hexes carrying the hidden mark, so that they are drawn
// hatched over black — a picture handed to a player shows nothing of what
// his empire has not seen, not even the terrain's colour.
model::World PlayerPictureWorld(const PlayerMapState& s);
// The same for a player map file's world and its exploration.
model::World PictureWorld(model::World playerMap, const ASichtbarFeld& explored);

// Writes PlayerMapWorld under fileName; false, with any old file of that
// name untouched, when it could not be written.  The working map is left as
// it is.
bool SavePlayerMap(const PlayerMapState& s, const std::string& fileName);

}  // namespace rules
