#pragma once
// The picture a player receives: the frame of his explored area, the
// caption over it, and the picture of an empire's turn drawn from them.

#include <cstdint>
#include <string>
#include <vector>

#include "geometry/picture_frame.h"
#include "report/turn_reports.h"
#include "rules/game_turn.h"
#include "rules/visibility.h"

namespace turn {

// Explored small hexes per great hex, indexed (gy - 1) * mapXSize + (gx - 1).
std::vector<uint32_t> ExploredPerGreatHex(int mapXSize, int mapYSize,
                                          const rules::ASichtbarFeld& v);

// The explored area and one great hex around it, not cut by the wrap; the
// whole world from 1/1 when whole is true.
geometry::PictureFrame PlayerFrame(const model::World& w, const rules::ASichtbarFeld& v,
                                   bool whole);

// "Reich L   Zug N   Welt X x Y" in code page 437; without the turn when
// turn is 0.
std::string PictureCaption(char kennung, int turn, const model::World& w);

// The picture of an empire's turn, or why a picture asked for is missing.
struct EmpirePicture {
  report::PlayerPicture Picture;
  std::string Failure;  // empty when the picture was made
};

// The picture of the player's map as the generator shows it, at small-hex
// size pictureSize (the unexplored hatched over black, the remembered with
// their age marks), in the faces graph::LoadFonts loaded last.  Independent
// of other calls: any thread may make one while others make theirs.
EmpirePicture MakePicture(const rules::EmpireTurn& t, int pictureSize);

}  // namespace turn
