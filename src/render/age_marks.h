#pragma once
// The mark on a small hex of a player's picture that shows remembered
// contents: how long ago it was last seen, or that an ally's map shows it.
// The three marks differ in shape (one dot, two dots, a cross of five
// dots), not only in colour, so that the legend of the player's report can
// draw the same marks beside their meaning.

#include "model/age_mark.h"

namespace render {

// Draws mark on the small hex of size hexSize whose centre is (x, y), in
// the current viewport.
void DrawAgeMark(int hexSize, int x, int y, model::AgeMark mark);

}  // namespace render
