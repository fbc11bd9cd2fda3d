#pragma once
// The named rectangles of the graphical screens, in screen pixels with both
// corners included.  The screens draw them and the modes hit-test clicks
// against the same values.

#include "geometry/hex_layout.h"
#include "shell/graphics.h"

namespace render {

struct Area {
  int X1, Y1, X2, Y2;
  constexpr bool Contains(int mx, int my) const {
    return shell::CheckMArea(mx, my, X1, Y1, X2, Y2);
  }
};

// The map window, the viewport the map is drawn in with clipping, and its
// frame one pixel outside it, which is also the area a click on the map must
// hit.  Everything right of the frame is the panel.
constexpr Area MapWindow{geometry::MapWindowLeft, geometry::MapWindowTop, geometry::MapWindowRight,
                         geometry::MapWindowBottom};
constexpr Area MapFrame{MapWindow.X1 - 1, MapWindow.Y1 - 1, MapWindow.X2 + 1, MapWindow.Y2 + 1};
constexpr bool InPanel(int mx) {
  return mx > MapFrame.X2;
}
// A line tool's end point released outside the map is moved into this.
constexpr Area LineEndLimits{MapWindow.X1, MapWindow.Y1, MapFrame.X2, MapFrame.Y2};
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
