#pragma once
// The fine grid of the whole world as one lattice: each small hex at a
// grid point, X counting half small-hex widths to the right and Y small-hex
// rows down, so that the six neighbours stand at (-1, +1), (-2, 0),
// (-1, -1), (+1, -1), (+2, 0), (+1, +1) in direction order and X + Y is
// always even.  The world wraps by whole periods, MapXSize columns of six
// small widths and MapYSize great hexes of eight rows, so a shift on the
// lattice is a shift on the world across every seam, at any row parity.

#include "model/world.h"

namespace geometry {

struct GridPoint {
  int X = 0, Y = 0;
  bool operator==(const GridPoint&) const = default;
  GridPoint operator+(const GridPoint& o) const { return {X + o.X, Y + o.Y}; }
  GridPoint operator-(const GridPoint& o) const { return {X - o.X, Y - o.Y}; }
};

// The step to the neighbour in direction dir (0..5).
GridPoint GridStep(int dir);

// Where small hex smHex (1..48) of great hex (gx, gy) stands.  gx and gy may
// lie outside the world (a view's unwrapped columns and rows): the point is
// then a period away from that of the wrapped great hex, as on the screen.
GridPoint GridPosition(int gx, int gy, int smHex);

// The period of the world's lattice: {12 × MapXSize, 8 × MapYSize}.
GridPoint GridPeriod(const model::World& w);

// The small hex at a grid point (X + Y even), wrapped into the world; a
// point with X + Y odd lies between two small hexes and gives the one to its
// left.
model::HexRef SmallHexAtGrid(const model::World& w, GridPoint p);

// The fewest steps from small hex a to small hex b, the shortest way round
// the wrapping world.
int SmallHexDistance(const model::World& w, const model::HexRef& a, const model::HexRef& b);

// The fewest steps between two great hexes over the six great hexes around
// each, the shortest way round the world.
int GreatHexDistance(const model::World& w, int ax, int ay, int bx, int by);

}  // namespace geometry
