/*
 * Paints the complete screens of the four graphical modes and repaints the zoom bar and tool
 * buttons on request. Each Init function starts with BeginScreen, which clears the screen and
 * leaves thick lines in force for the frame, compass, buttons and zoom bar. Thin lines are then
 * set before any small hex is drawn, and the map comes last, inside its own viewport. Colour, line
 * style, font and text justification are shared state of the graph library, so the order of the
 * helper calls matters.
 */
#include "render/screens.h"

#include <cmath>
#include <initializer_list>
#include <string_view>

#include "geometry/rounding.h"
#include "graph/graph.h"
#include "render/hex_outline.h"
#include "render/labels.h"
#include "render/map_window.h"
#include "render/screen_areas.h"
#include "render/small_hex.h"

namespace render {

namespace {

constexpr int Black = 0, Grey = 7, DarkGrey = 8, White = 15;

using Box = Area;

// Binds a clickable area to its label. The labels are string literals, so the views stay valid for
// the whole run.
struct Button {
  Box Area;
  std::string_view Label;
};

constexpr Button ViewerExitFace{ViewerExitButton, "Exit"};
constexpr Button LineFace{LineButton, "Line"};
constexpr Button FillFace{FillButton, "Fill"};
constexpr Button SaveFace{SaveButton, "Save"};
constexpr Button ExitFace{ExitButton, "Exit"};

// A label is centred on the button's middle column, 12 pixels below its top.
constexpr int LabelDrop = 12;

// Leaves DarkGrey as the fill colour; a caller that wants another fill must set it afterwards.
void FillBox(const Box& b) {
  graph::SetFillColor(DarkGrey);
  FillArea(b);
}

// Leaves Grey as the drawing colour, which DrawZoomCells goes on using for its cell borders.
void Outline(const Box& b) {
  graph::SetColor(Grey);
  graph::Rectangle(b.X1, b.Y1, b.X2, b.Y2);
}

// A group of buttons: first every face, then every outline, then every label.
void DrawButtons(std::initializer_list<const Button*> buttons) {
  for (const Button* b : buttons) FillBox(b->Area);
  for (const Button* b : buttons) Outline(b->Area);
  graph::SetColor(White);
  graph::SetTextStyle(graph::TriplexFont, graph::HorizDir, 1);
  graph::SetTextJustify(graph::CenterText, graph::CenterText);
  for (const Button* b : buttons) {
    // For ExitButton, 585 to 635 wide with its top at 425, the label is centred on (610, 437).
    graph::OutTextXY((b->Area.X1 + b->Area.X2) / 2, b->Area.Y1 + LabelDrop, b->Label);
  }
}

long Round(long double v) {
  return geometry::RoundHalfEven(v);
}

// Six hexagonal arrow buttons around the compass centre, each pointing away
// from it.
void DrawCompass() {
  // The buttons run clockwise from the upper left, since screen y grows downwards. For c = 0 the
  // angle is 30 degrees: the button's centre is (530 - 26, 420 - 15) = (504, 405), the shaft runs
  // from the tip (495, 400) to (513, 410), and the two barbs end at (501, 410) and (507, 400).
  for (int c = 0; c < 6; ++c) {
    const long double a = c * geometry::Pi / 3 + geometry::Pi / 6;
    const long double b1 = a + geometry::Pi / 6, b2 = a - geometry::Pi / 6;
    const int cx = CompassCentre.X - static_cast<int>(Round(30 * std::cos(a)));
    const int cy = CompassCentre.Y - static_cast<int>(Round(30 * std::sin(a)));
    const int d3 = static_cast<int>(Round(10 * std::cos(a)));
    const int d4 = static_cast<int>(Round(10 * std::sin(a)));
    // The outline has the same colour the flood fill stops at; with different colours the fill
    // would run out over the screen. The arrow follows the fill, which would otherwise paint over
    // its white lines.
    render::DrawGHex(36, cx, cy, Grey);
    graph::SetFillColor(DarkGrey);
    graph::FloodFill(cx, cy, Grey);
    graph::SetColor(White);
    const int tipX = cx - d3, tipY = cy - d4;
    graph::Line(tipX, tipY, cx + d3, cy + d4);
    graph::Line(tipX, tipY, tipX + static_cast<int>(Round(12 * std::cos(b1))),
                tipY + static_cast<int>(Round(12 * std::sin(b1))));
    graph::Line(tipX, tipY, tipX + static_cast<int>(Round(12 * std::cos(b2))),
                tipY + static_cast<int>(Round(12 * std::sin(b2))));
  }
}

// Eight cells, one per zoom step; the cell of the current step is lit, as
// a pressed button is.  The outline goes over the cells' borders.
void DrawZoomCells(int current) {
  FillBox(ZoomBar);
  // A step outside 0..7, such as the -1 from StepOf, lights no cell.
  if (current >= 0 && current < ZoomCells) {
    graph::SetFillColor(Grey);
    FillArea(ZoomCell(current));
  }
  Outline(ZoomBar);
  // Starts at 1 because the left border of cell 0 is already part of the bar's outline.
  for (int k = 1; k < ZoomCells; ++k) {
    const Area cell = ZoomCell(k);
    graph::Line(cell.X1, cell.Y1, cell.X1, cell.Y2);
  }
  graph::SetTextStyle(graph::TriplexFont, graph::HorizDir, 1);
  graph::SetTextJustify(graph::CenterText, graph::CenterText);
  for (int k = 0; k < ZoomCells; ++k) {
    const Area cell = ZoomCell(k);
    graph::SetColor(k == current ? Black : White);
    // Cell k shows k + 1, so the digits run from 1 to 8. Cell 0 spans 491 to 509 and its digit is
    // centred on x = 500.
    graph::OutTextXY((cell.X1 + cell.X2) / 2, ZoomLabelY, render::Strng(k + 1, 1, 0));
  }
}

// The zoom step whose small hexes are hexSize pixels high; -1 for none.
int StepOf(int hexSize) {
  for (int k = 0; k < ZoomCells; ++k)
    if (geometry::HexSize[k] == hexSize) return k;
  return -1;
}

void DrawArrows() {
  FillBox(UpArrow);
  FillBox(DownArrow);
  Outline(UpArrow);
  Outline(DownArrow);
  graph::SetColor(White);
  graph::Line(620, 105, 620, 135);
  graph::Line(620, 155, 620, 185);
  // Heads 20 pixels long, 30 degrees off the shaft.
  graph::Line(620, 105, 630, 122);
  graph::Line(620, 105, 610, 122);
  graph::Line(620, 185, 630, 168);
  graph::Line(620, 185, 610, 168);
}

// Expects thin lines and centred text to be in force already: the name is written with the
// justification DrawZoomCells left behind.
void DrawSampleHex(const model::World& w) {
  model::HexFeld water;
  water.Besitzer = ' ';
  render::DrawSmallHex(w, SampleHexSize, SampleHexCentre.X, SampleHexCentre.Y, water, {});
  graph::SetTextStyle(graph::SmallFont, graph::HorizDir, 5);
  graph::SetColor(White);
  graph::OutTextXY(SelectionNameText.X, SelectionNameText.Y, "Wasser");
  graph::SetTextStyle(graph::TriplexFont, graph::HorizDir, 1);
}

// Draws the label and an empty box; the chosen letter is not written here.
void DrawIdentifierBox() {
  graph::SetTextStyle(graph::SmallFont, graph::HorizDir, 5);
  graph::SetTextJustify(graph::CenterText, graph::CenterText);
  graph::SetColor(White);
  graph::OutTextXY(IdentifierLabel.X, IdentifierLabel.Y, "Reichskennung");
  FillBox(IdentifierBox);
  Outline(IdentifierBox);
}

// Thick lines stay in force on return, and the callers draw their buttons with them.
void BeginScreen() {
  graph::ClearDevice();
  graph::SetColor(Grey);
  graph::SetLineStyle(graph::SolidLn, 0, graph::ThickWidth);
  graph::Rectangle(MapFrame.X1, MapFrame.Y1, MapFrame.X2, MapFrame.Y2);
  DrawCompass();
}

// Thin lines again, and the map from great hex (1, 1).
void DrawMapPart(const model::World& w, int hexSize, HexLook look) {
  graph::SetViewPort(MapWindow.X1, MapWindow.Y1, MapWindow.X2, MapWindow.Y2, true);
  render::DrawMap(w, hexSize, 1, 1, look);
  render::DrawRaster(w, hexSize);
  // The panel's areas are in screen coordinates, and DrawSingleHex also expects the whole-screen
  // viewport when a mode redraws a hex later.
  graph::SetViewPort(0, 0, graph::GetMaxX(), graph::GetMaxY(), true);
}

void EndScreen(const model::World& w, int hexSize, HexLook look) {
  DrawZoomCells(StepOf(hexSize));
  // DrawSmallHex picks its stamps by the current line thickness, so thick lines left over from the
  // bar would change the look of the map.
  graph::SetLineStyle(graph::SolidLn, 0, graph::NormWidth);
  DrawMapPart(w, hexSize, look);
}

}  // namespace

void DrawZoomBar(int current) {
  graph::SetLineStyle(graph::SolidLn, 0, graph::ThickWidth);
  DrawZoomCells(current);
  // Back to thin lines, so that small hexes redrawn afterwards match those already on the map.
  graph::SetLineStyle(graph::SolidLn, 0, graph::NormWidth);
}

Area ToolButtonArea(ToolButton which) {
  return which == ToolButton::Line ? LineButton : FillButton;
}

void DrawToolButton(ToolButton which, bool pressed) {
  const Button& b = which == ToolButton::Line ? LineFace : FillFace;
  // The released face is painted over the lit one, and its grey outline covers the white one
  // because both use the same rectangle and thickness.
  if (!pressed) {
    graph::SetLineStyle(graph::SolidLn, 0, graph::ThickWidth);
    DrawButtons({&b});
    graph::SetLineStyle(graph::SolidLn, 0, graph::NormWidth);
    return;
  }
  // Lit: the face light grey under a white outline, the label black.
  graph::SetFillColor(Grey);
  FillArea(b.Area);
  graph::SetLineStyle(graph::SolidLn, 0, graph::ThickWidth);
  graph::SetColor(White);
  graph::Rectangle(b.Area.X1, b.Area.Y1, b.Area.X2, b.Area.Y2);
  graph::SetLineStyle(graph::SolidLn, 0, graph::NormWidth);
  graph::SetColor(Black);
  graph::SetTextStyle(graph::TriplexFont, graph::HorizDir, 1);
  graph::SetTextJustify(graph::CenterText, graph::CenterText);
  graph::OutTextXY((b.Area.X1 + b.Area.X2) / 2, b.Area.Y1 + LabelDrop, b.Label);
}

void InitViewScreen(const model::World& w, int hexSize, HexLook look) {
  BeginScreen();
  DrawButtons({&ViewerExitFace});
  EndScreen(w, hexSize, look);
}

// Does not go through EndScreen: the arrows still need thick lines after the zoom bar, while the
// sample hex needs thin ones before the map.
void InitEditScreen(const model::World& w, int hexSize, HexLook look) {
  BeginScreen();
  DrawButtons({&SaveFace, &ExitFace, &LineFace, &FillFace});
  DrawZoomCells(StepOf(hexSize));
  DrawArrows();
  graph::SetLineStyle(graph::SolidLn, 0, graph::NormWidth);
  DrawSampleHex(w);
  DrawMapPart(w, hexSize, look);
}

void InitLocalsScreen(const model::World& w, int hexSize, HexLook look) {
  BeginScreen();
  DrawIdentifierBox();
  DrawButtons({&SaveFace, &ExitFace});
  EndScreen(w, hexSize, look);
}

void InitPlayerScreen(const model::World& w, int hexSize, HexLook look) {
  BeginScreen();
  DrawButtons({&SaveFace, &ExitFace});
  EndScreen(w, hexSize, look);
}

}  // namespace render
