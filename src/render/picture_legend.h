#pragma once
// The legend strip under a player's picture: every terrain, place, mine,
// wall, road and river the terrain editor offers, and the hatching of the
// unexplored, each as a small hex of the program beside its name.

namespace render {

// Height of the strip for a picture width wide.
int LegendHeight(int width);
// Draws the strip with its top left at (left, top) of the current target.
void DrawPictureLegend(int left, int top, int width);

}  // namespace render
