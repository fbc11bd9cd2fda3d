#pragma once
// The legend strip under a player's picture: every terrain, place, mine,
// wall, road and river the terrain editor offers, and the hatching of the
// unexplored, and the age marks, each as a small hex of the program beside
// its name.

#include <string>
#include <vector>

#include "model/world.h"
#include "render/age_marks.h"

namespace render {

// Height of the strip for a picture width wide.
int LegendHeight(int width);
// Draws the strip with its top left at (left, top) of the current target.
void DrawPictureLegend(int left, int top, int width);

// What the legend shows: a sample small hex centred at (X, Y) with its
// mark, and its name in code page 437 LegendTextOffset to the right, in the
// text style SetLegendText sets.
constexpr int LegendSampleSize = 16, LegendTextOffset = LegendSampleSize / 2 + 6;
struct LegendItem {
  int X = 0, Y = 0;
  model::HexFeld Sample;
  AgeMark Mark = AgeMark::None;
  std::string Name;
};
std::vector<LegendItem> LegendItems(int left, int top, int width);
void SetLegendText();

}  // namespace render
