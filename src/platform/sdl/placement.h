#pragma once
// Where the picture lies in the window, and which screen pixel a point of
// the window shows.  The picture is integer-scaled when it fits, shrunk to
// fit otherwise, and centred with black bars.

#include "platform/machine.h"

namespace platform::sdl {

// The window's size in its own coordinates and the size of its drawable
// area in pixels; the two differ on high-density displays.
struct WindowSize {
  int Width = 1;
  int Height = 1;
  int OutputWidth = 1;
  int OutputHeight = 1;
  bool operator==(const WindowSize&) const = default;
};

struct Placement {
  float Scale = 1;
  float X = 0;  // the picture's top left corner in drawable pixels
  float Y = 0;
};

// The height of the active screen's picture: 480 for the graphics screen,
// 400 for the text screen.
int ImageHeight(Screen active);

Placement Place(int outputWidth, int outputHeight, int imageHeight);

struct ScreenPoint {
  int X = 0;  // 0..639 and 0..479 when over the picture; the text screen's
  int Y = 0;  // 400 rows span the same range
  bool OverPicture = false;
};

ScreenPoint WindowToScreen(int windowX, int windowY, const WindowSize& size, int imageHeight);

}  // namespace platform::sdl
