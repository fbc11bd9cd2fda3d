#pragma once
// The navigation every graphical mode shares: the scroll position and zoom
// step of the map window, the compass, the scroll keys "1" "2" "3" "7" "8"
// "9", the zoom bar and the zoom keys "+" "-", the hit test from a screen
// point to a small hex, the click taken on release, and the coordinate line.
//
// Every function here that draws hides the mouse pointer around its drawing.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "geometry/hex_layout.h"
#include "model/world.h"
#include "render/screens.h"
#include "render/small_hex.h"

namespace modes {

// The view of the map window: zoom step (index into geometry::HexSize),
// the great hex at the window's top left, always within the world, and
// what the mode shows beyond the world's contents.
struct MapView {
  uint8_t Zoom = 4;
  uint8_t TX = 1;
  uint8_t TY = 1;
  render::HexLook Look = {};
  int Size() const { return geometry::HexSize[Zoom]; }
  bool operator==(const MapView&) const = default;
};

// --- The arithmetic, without drawing ---------------------------------------

constexpr int MaxZoom = 7;

// Scroll directions, numbered as the compass sectors counter-clockwise from
// the right.
constexpr int UpRight = 0, Up = 1, UpLeft = 2, DownLeft = 3, Down = 4, DownRight = 5;

// The compass sector (0..5) of a click at screen point (mx, my), or -1 when
// its rounded distance from the centre is below 16 or above 44.
int CompassSector(int mx, int my);

// The direction of a scroll key, or -1 for any other character.
int ScrollKeyDirection(char key);

// One step of the scroll origin in a direction.  Odd columns stand half a
// row higher than even ones, so a diagonal step changes the row only when it
// lands in a column of the right parity.
void ScrollStep(const model::World& w, MapView& v, int direction);

// The zoom step of a click at (mx, my) on the zoom bar, or -1 when the click
// is not on the bar.
int ZoomBarCell(int mx, int my);

// --- Hit test ----------------------------------------------------------------

// A small hex found under a screen point; GH 0 means none.  GX and GY are
// unwrapped (TX .. TX + MapXSize - 1, TY .. TY + MapYSize - 1) unless the
// function says otherwise.
struct HexHit {
  int GX = 0;
  int GY = 0;
  uint8_t GH = 0;
  explicit operator bool() const { return GH != 0; }
  bool operator==(const HexHit&) const = default;
};

// Probes every great hex of the world under the view; of two small hexes
// whose catch areas hold the point, the one standing lower on the screen
// wins, then the one further right.  No window test: the line tool samples
// with this.
HexHit ProbeHex(const model::World& w, const MapView& v, int px, int py);
// ProbeHex, and nothing when the great hex fails the window test; still
// unwrapped, as the line tool needs its end points.
HexHit HitTestUnwrapped(const model::World& w, const MapView& v, int px, int py);
// The hit test of a click: HitTestUnwrapped, wrapped into the world.
HexHit HitTest(const model::World& w, const MapView& v, int px, int py);

// --- Input and drawing -------------------------------------------------------

// When a mouse button is down, takes the pointer position into mx, my until
// every button is up and returns true: a click counts where it is released.
// Returns false at once when no button is down.
bool TakeClick(int& mx, int& my);

// A tool armed by its key or button, as it shows itself while it waits for
// its press.
struct ArmedTool {
  // The tool's key, upper case: typed again, it disarms the tool.
  char Key;
  // What the coordinate line says meanwhile.
  std::string_view Waits;
  // The tool's button, lit meanwhile; a click on it disarms the tool.  None
  // for a mode without one.
  std::optional<render::ToolButton> Button = {};
};

// Takes the pointer position into mx, my until a mouse button is down (the
// tools wait so for their press), with the tool shown armed meanwhile and
// shown as before afterwards.  False, the tool then doing nothing, when the
// tool's key or Esc is typed (and taken), when the tool's button is clicked
// (the click taken), when another key is typed (left for the mode), or when
// a close request of the window comes, for the mode to answer.
bool WaitForPress(int& mx, int& my, const ArmedTool& tool);

// Redraws the whole map window at the view.
void RedrawMapWindow(const model::World& w, const MapView& v);

// Each returns true when it scrolled or zoomed: it then redrew the map
// window and erased the coordinate line, whose position no longer lies
// under the pointer; a zoom also lights the new step on the zoom bar.
bool CompassClick(const model::World& w, MapView& v, int mx, int my);
bool ZoomBarClick(const model::World& w, MapView& v, int mx, int my);
bool ScrollKey(const model::World& w, MapView& v, char key);
bool ZoomKey(const model::World& w, MapView& v, char key);
// The scroll origin that puts great hex (gx, gy), or with gh its small hex
// gh, nearest the middle of the map window at the view's zoom.
void CentreView(const model::World& w, MapView& v, int gx, int gy, int gh = 0);
// The jump of "G": asks on the coordinate line for a great hex "GX/GY" and
// centres the view on it; true when it scrolled.  Enter alone, Esc or a
// close request gives up, the line as it was; a text that names no great
// hex of the world is refused there, with what is asked.
bool JumpToGreatHex(const model::World& w, MapView& v);
// The scroll keys and the zoom keys together.
bool NavigationKey(const model::World& w, MapView& v, char key);

// The great hex of a typed "GX/GY" (blanks allowed before each number),
// within the world; false for anything else.
bool ReadGreatHex(const model::World& w, std::string_view text, int& gx, int& gy);

// --- The coordinate line -----------------------------------------------------

// "GX/GY:GH", each number right-aligned in two characters.
std::string CoordinateText(int gx, int gy, int gh);

// Where a mode writes its coordinate line: the viewer left and top in the
// small font at size 5, the other modes centred in the triplex font at size 1.
enum class CoordinateStyle { Viewer, Centred };

// Fills the coordinate line with colour 0.
void EraseCoordinateLine();
// Writes text on the coordinate line in colour 15 (over what is there).  The
// justification is left centred afterwards, as the map's owner letters need.
void WriteCoordinateLine(std::string_view text, CoordinateStyle style);
// Writes the coordinate line of a hit: CoordinateText of its GX, GY, GH.
void WriteCoordinates(const HexHit& hit, CoordinateStyle style);

// A line of the mode's own on the coordinate line, centred, in place of
// what stood there, until the next click on the map, scroll or zoom: what a
// save did, why a click did nothing, what an armed tool waits for.
void ShowNotice(std::string_view text);

// After a "Save": the coordinate line says "Gespeichert." or, when the
// write failed, "Nicht gespeichert!".
void ShowSaveResult(bool saved);

}  // namespace modes
