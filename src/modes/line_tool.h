#pragma once
// The line tool of the editors: the user presses on a small hex, drags a
// rubber band and releases; the small hexes under the line are then painted
// one by one, each as a click would paint it (a terrain, or an owner).

#include <functional>
#include <vector>

#include "geometry/hex_layout.h"
#include "model/world.h"
#include "modes/navigation.h"
#include "rules/terrain_edits.h"

namespace modes {

// The pixels of the rubber band between two screen points: one per column
// of a wide line, one per row of a high one; none when the points are
// equal.  The same pixels whichever end comes first.
std::vector<geometry::Point> BandPixels(int x1, int y1, int x2, int y2);

// Draws (or, drawn again, erases) the rubber band by turning each of its
// pixels into its four-bit complement, anywhere on the screen.
void Line(int x1, int y1, int x2, int y2);

// Moves the end (x2, y2) of the band from (x1, y1) to the pointer, drawing
// it again only when the pointer has moved.
void MoveBand(int x1, int y1, int& x2, int& y2);

// Where PaintLine looks for small hexes along the line at small-hex size
// hexSize: every half width along a line that is wider than high in whole
// steps, every row distance otherwise; none when the points are equal.
std::vector<geometry::Point> LineSamples(int hexSize, int x1, int y1, int x2, int y2);

// Paints one small hex (within the world) and redraws what it changed.
using HexPainter = std::function<void(const model::HexRef&)>;

// Paints the small hex under each sample point, each small hex once in a
// row, then redraws the raster.
void PaintLine(const model::World& w, const MapView& v, int x1, int y1, int x2, int y2,
               const HexPainter& paint);

// The line tool armed by its key "L", with its button if the mode has one.
ArmedTool LineArmed(std::optional<render::ToolButton> button = {});

// Waits for a press on a visible small hex (WaitForPress), follows the drag
// with the band and paints the line when the release point (moved into the
// map window) lies on a visible small hex, else says so on the coordinate
// line.  A press anywhere else returns at once with the button still down,
// so that the editor takes the release as a click.
void DrawLine(const model::World& w, const MapView& v, const HexPainter& paint,
              const ArmedTool& armed);

}  // namespace modes
