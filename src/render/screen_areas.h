#pragma once
// The named rectangles of the graphical screens, in screen pixels with both
// corners included.  The screens draw them and the modes hit-test clicks
// against the same values.

#include "shell/graphics.h"

namespace render {

struct Area {
  int X1, Y1, X2, Y2;
  constexpr bool Contains(int mx, int my) const {
    return shell::CheckMArea(mx, my, X1, Y1, X2, Y2);
  }
};

// The frame of the map window; the map itself is drawn inside it.
constexpr Area MapFrame{9, 9, 470, 470};
constexpr Area ZoomBar{491, 345, 635, 365};
constexpr Area ViewerExitButton{585, 405, 635, 435};
constexpr Area LineButton{585, 255, 635, 285};
constexpr Area FillButton{585, 295, 635, 325};
constexpr Area SaveButton{585, 385, 635, 415};
constexpr Area ExitButton{585, 425, 635, 455};
constexpr Area UpArrow{605, 100, 635, 140};
constexpr Area DownArrow{605, 150, 635, 190};
constexpr Area IdentifierBox{605, 285, 635, 315};

}  // namespace render
