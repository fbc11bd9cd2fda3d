#pragma once
// A part of the world as a page draws it: every small hex of a player's
// picture (or of the whole world) as the index of its look, each look a
// list of vector parts (hex_vectors.h) defined once, with where each great
// hex, small hex and outline stands, and the marks of remembered and
// shared small hexes.  A page's script places the looks as the SVG drawing
// does, so the page's map and the pictures have one look.

#include <array>
#include <string>
#include <vector>

#include "geometry/hex_layout.h"
#include "geometry/picture_frame.h"
#include "model/world.h"
#include "render/age_marks.h"
#include "render/hex_vectors.h"
#include "render/small_hex.h"

namespace render {

struct MapCell {
  int GX = 0, GY = 0;
  geometry::Point Centre;   // of its small hexes' layout, on the map
  geometry::Point Outline;  // where OutlineCorners are counted from
  geometry::Point World;    // its centre in the whole world from 1/1
};

struct MapVectors {
  int HexSize = 0;
  int Width = 0, Height = 0;  // the map, as the picture's map area
  std::vector<std::string> PartNames;
  std::vector<std::vector<VectorShape>> Parts;
  std::vector<std::vector<int>> Looks;  // indices into Parts
  std::vector<MapCell> Cells;           // the frame's cells, column by column
  std::array<geometry::Point, 6> OutlineCorners{};
  std::array<geometry::Point, model::SmallHexes> Offsets{};
  // Per cell and small hex (index cell * 48 + n - 1): its look, its mark.
  std::vector<int> Hexes;
  std::vector<AgeMark> Marks;
  std::array<std::vector<VectorShape>, 4> MarkLooks;  // per AgeMark
  std::string SmallOutline;                           // a small hex's outline, for rings around it
  int LetterHeight = 0;                               // the owner letters' height
  // The world's wrap: the lattices of small and great hexes (spacing in a
  // row, distance of rows; column step, great-hex height) and the shift
  // that brings a point round the world once, across and down.
  int SmallStep = 0, SmallRow = 0, GreatStep = 0, GreatHeight = 0;
  int PeriodX = 0, PeriodY = 0;
};

// The legend's samples (picture_legend.h) as vectors around their centre,
// each with its name in code page 437.
struct LegendEntry {
  std::string Name;
  std::vector<VectorShape> Shapes;
};
std::vector<LegendEntry> DescribeLegend();

// The map of picture frame f of w at small-hex size hexSize, in look; marks
// as ReportPicture takes them.  In a graphics context of its own (for the
// letters' strokes), in the faces last loaded.
MapVectors DescribeMap(const model::World& w, const geometry::PictureFrame& f, int hexSize,
                       HexLook look, const std::vector<AgeMark>& marks = {});

}  // namespace render
