#pragma once
// The mark on a small hex of a player's picture that shows remembered
// contents: how long ago it was last seen, or that an ally's map shows it.
// The marks keep clear of what the small hex shows: one or two dots in the
// corner below its top vertex for its age, a frame along its outline for an
// ally's; they differ in shape, not only in colour, and the legend of the
// player's report draws the same marks beside their meaning.

#include <vector>

#include "model/age_mark.h"

namespace render {

using model::AgeMark;

// The colours of the dots and of the ally's frame.
constexpr int AgeDotColour = 0, AllyFrameColour = 13;

// A square dot of the mark: its top-left pixel relative to the small hex's
// centre and its side.
struct MarkDot {
  int X, Y, Side;
};
std::vector<MarkDot> AgeMarkDots(int hexSize, AgeMark mark);

// Draws mark on the small hex of size hexSize whose centre is (x, y), in
// the current viewport.
void DrawAgeMark(int hexSize, int x, int y, AgeMark mark);

}  // namespace render
