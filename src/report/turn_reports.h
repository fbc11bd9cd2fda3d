#pragma once
// The reports of a turn: L.html and L.json per empire.

#include <cstdint>
#include <string>
#include <vector>

#include "geometry/picture_frame.h"
#include "render/map_vectors.h"
#include "rules/game_turn.h"

namespace report {

// A player's picture as the turn drew it: the PNG (empty: none), the same
// as vectors for the page's map, the part of the world it shows and the
// small-hex size it was drawn at.
struct PlayerPicture {
  std::vector<uint8_t> Png;
  render::MapVectors Map;
  geometry::PictureFrame Frame;
  int HexSize = 0;
};

// L.json, L.html and L.changes.txt of empire turn t (its figures counted)
// with its picture, made apart from one another's, so that the empires'
// reports can be made on several threads.
struct PlayerReportFiles {
  std::string Json;
  std::string ChangesText;  // L.changes.txt, which the page shows too
  std::string Page;         // L.html
};
PlayerReportFiles MakePlayerReport(const rules::EmpireTurn& t, const PlayerPicture& picture,
                                   const std::string& game);

}  // namespace report
