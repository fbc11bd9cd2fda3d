#pragma once
// The fixed screens of the four graphical modes: map window, compass, zoom
// bar, and each mode's buttons and panels; and the parts of them that the
// modes draw again.

#include "model/world.h"
#include "render/screen_areas.h"
#include "render/small_hex.h"

namespace render {

void InitViewScreen(const model::World& w, int hexSize, HexLook look);
void InitEditScreen(const model::World& w, int hexSize, HexLook look);
void InitLocalsScreen(const model::World& w, int hexSize, HexLook look);
void InitPlayerScreen(const model::World& w, int hexSize, HexLook look);

// Each screen's zoom bar lights the cell of the step it is drawn at.  This
// draws the bar again with the cell of zoom step current (0..7) lit.
void DrawZoomBar(int current);

// The terrain editor's tool buttons, pressed (lit, while the tool waits for
// its press) or not.
enum class ToolButton { Line, Fill };
void DrawToolButton(ToolButton which, bool pressed);
// Where it stands.
Area ToolButtonArea(ToolButton which);

}  // namespace render
