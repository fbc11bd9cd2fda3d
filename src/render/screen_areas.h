#pragma once
// The named areas of the graphical screens, in screen pixels, rectangles
// with both corners included.  The screens draw them, and the modes hit-test
// clicks against them and erase and write their text strips in them.

#include "geometry/hex_layout.h"
#include "graph/graph.h"

namespace render {

// True when x1 <= mx <= x2 and y1 <= my <= y2.
constexpr bool CheckMArea(int mx, int my, int x1, int y1, int x2, int y2) {
  return x1 <= mx && mx <= x2 && y1 <= my && my <= y2;
}

struct Area {
  int X1, Y1, X2, Y2;
  constexpr bool Contains(int mx, int my) const {
    return render::CheckMArea(mx, my, X1, Y1, X2, Y2);
  }
};

// Fills an area with the current fill colour.
inline void FillArea(const Area& a) {
  graph::Bar(a.X1, a.Y1, a.X2, a.Y2);
}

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

// The compass: six arrow buttons around this point.
constexpr geometry::Point CompassCentre{530, 420};

// The zoom bar: eight cells of 18 pixels, cell k (0..7) for zoom step k; a
// cell's right border is the next cell's left one, and the bar's right
// border belongs to the last cell.  Each cell's digit is centred on
// ZoomLabelY.
constexpr Area ZoomBar{491, 345, 635, 365};
constexpr int ZoomCells = 8, ZoomCellWidth = 18, ZoomLabelY = 352;
constexpr Area ZoomCell(int k) {
  return {ZoomBar.X1 + ZoomCellWidth * k, ZoomBar.Y1, ZoomBar.X1 + ZoomCellWidth * (k + 1),
          ZoomBar.Y2};
}

constexpr Area ViewerExitButton{585, 405, 635, 435};
constexpr Area LineButton{585, 255, 635, 285};
constexpr Area FillButton{585, 295, 635, 325};
constexpr Area SaveButton{585, 385, 635, 415};
constexpr Area ExitButton{585, 425, 635, 455};
constexpr Area UpArrow{605, 100, 635, 140};
constexpr Area DownArrow{605, 150, 635, 190};
constexpr Area IdentifierBox{605, 285, 635, 315};
constexpr geometry::Point IdentifierLetter{620, 297};  // the chosen letter, centred
constexpr geometry::Point IdentifierLabel{540, 300};   // "Reichskennung", centred

// The terrain editor's sample hex, erased as SampleHexArea, and the name of
// the selection under it, written centred and erased as SelectionName.
constexpr geometry::Point SampleHexCentre{570, 150};
constexpr int SampleHexSize = 64;
constexpr Area SampleHexArea{540, 115, 600, 185};
constexpr Area SelectionName{500, 200, 640, 240};
constexpr geometry::Point SelectionNameText{570, 210};

// Text strips of the panel, each erased whole before it is written.
// The coordinate line of the clicked small hex: the viewer writes it left
// and top, the other modes centred.
constexpr Area CoordinateLine{480, 70, 640, 95};
constexpr geometry::Point CoordinateTextLeft{480, 80};
constexpr geometry::Point CoordinateTextCentre{560, 80};
// The viewer's place and mine of the clicked small hex, one line each; a
// long place name runs on in rows below, down to the strip's bottom.
constexpr Area HexInfoStrip{480, 240, 640, 340};
constexpr geometry::Point PlaceLine{480, 250};
constexpr geometry::Point MineLine{480, 270};
// The terrain editor's entry of a new place's name, typed from its top-left
// corner.
constexpr Area NameField{480, 220, 640, 240};
// The territory editor's question for the identifier, written centred.
constexpr Area PromptLine{480, 320, 640, 340};
constexpr geometry::Point PromptText{560, 330};

}  // namespace render
