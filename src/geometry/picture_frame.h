#pragma once
// Which part of the world a player's picture shows: the great hex at its top
// left (a scroll origin, as the map window takes it) and how many screen
// columns and rows of great hexes from there.  The origin is chosen so that
// the world's wrap does not cut through what the player has explored, and
// the frame holds the explored great hexes and one great hex around them.

#include <cstdint>
#include <vector>

#include "model/world.h"

namespace geometry {

struct PictureFrame {
  int TX = 1, TY = 1;  // the scroll origin
  int Columns = 0, Rows = 0;
  bool operator==(const PictureFrame&) const = default;
};

// The whole world from great hex 1/1, as the game master's picture shows it.
PictureFrame WholeWorldFrame(const model::World& w);

// The shortest run of a ring of n entries (0-based start, length) that holds
// every non-zero entry, widened by margin entries on each side, at most the
// whole ring.  A ring whose entries are all non-zero is cut before its least
// entry (the first of equal ones); a ring of zeros is given whole from 0.
struct RingRun {
  int Start = 0, Length = 0;
  bool operator==(const RingRun&) const = default;
};
RingRun CoveringRun(const std::vector<uint32_t>& ring, int margin);

// The frame for counts of explored small hexes per great hex, indexed
// (gy - 1) * MapXSize + (gx - 1).  Columns are chosen first; the rows then
// follow the screen rows that origin gives (odd and even columns stand half
// a row apart, so a great-hex row is not the same screen row everywhere).
PictureFrame ExploredFrame(const model::World& w, const std::vector<uint32_t>& explored);

// The great hex drawn in screen cell (column, row) of a frame: the map
// window's rule, wrapped into the world.
struct GreatHexAt {
  int GX, GY;
};
GreatHexAt FrameCell(const model::World& w, const PictureFrame& f, int column, int row);

}  // namespace geometry
