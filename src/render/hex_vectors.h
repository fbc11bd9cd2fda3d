#pragma once
// The look of a small hex as vector shapes, for the drawings that are not
// pixels: the SVG pictures and the page's map.  A small hex is a list of
// named parts (its terrain, waste-land mark, hatching, place, mine, each
// river, wall and road side, owner letter), drawn in that order, the order
// DrawSmallHex draws them in; each part's shapes are worked out from the
// same metrics, strokes and colours the pixels come from, so that a drawing
// can define a part once and place it wherever a small hex shows it.
//
// Coordinates are pixels relative to the small hex's centre pixel, a pixel
// being the unit square around its point: a shape drawn with its origin at
// (x + 0.5, y + 0.5) covers the pixels the raster drawing sets around
// (x, y).

#include <string>
#include <vector>

#include "model/world.h"
#include "render/age_marks.h"
#include "render/small_hex.h"

namespace render {

constexpr int NoColour = -1;

// One path in colour numbers of the program's palette: filled, stroked
// (square caps, mitred corners), or both.
struct VectorShape {
  std::string Path;  // SVG path data
  int Fill = NoColour, Stroke = NoColour;
  int Width = 1;  // of the stroke, in pixels
  bool operator==(const VectorShape&) const = default;
};

// The parts small hex f shows, in drawing order (w gives the kinds of its
// places).  Names are short ASCII words, the same for every small hex
// that shows the same part.
std::vector<std::string> SmallHexParts(const model::World& w, const model::HexFeld& f,
                                       HexLook look);

// The shapes of a part at small-hex size hexSize; nothing for a name that
// is no part.  An owner letter's strokes come from the fonts of the current
// graphics context.
std::vector<VectorShape> PartShapes(const std::string& part, int hexSize);

// The outline of a small hex as path data.
std::string SmallHexOutline(int hexSize);

// The height of the owner letter's body in pixels, in the current context.
int LetterHeight(int hexSize);

// The mark of a remembered or shared small hex, drawn over the finished
// map as DrawAgeMark draws it.
std::vector<VectorShape> MarkShapes(AgeMark mark, int hexSize);

// The strokes of a text as graph::OutTextXY draws it at (x, y) in the
// style, justification and colour in force.
VectorShape TextShape(int x, int y, const std::string& text);

// A 16-colour palette as "#rrggbb" texts.
std::vector<std::string> PaletteColours();

}  // namespace render
