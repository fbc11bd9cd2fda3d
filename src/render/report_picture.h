#pragma once
// A player's picture: a caption line, the part of the world a frame gives
// (drawn as the map window draws it scrolled to the frame's origin) framed
// by rulers that name each column's GX and each row's GY in the margins,
// and the legend strip below.

#include <cstdint>
#include <string>
#include <vector>

#include "geometry/hex_layout.h"
#include "geometry/picture_frame.h"
#include "model/world.h"
#include "platform/surface.h"
#include "render/age_marks.h"
#include "render/small_hex.h"

namespace render {

// Where things stand on the picture, in its pixels.
struct ReportLayout {
  int Width = 0, Height = 0;
  int MapLeft = 0, MapTop = 0, MapWidth = 0, MapHeight = 0;
  int LegendTop = 0;
};

ReportLayout ReportPictureLayout(const geometry::PictureFrame& f, int hexSize);

// The caption line's height above the map.
constexpr int CaptionHeight = 24;

// The rulers' breadth around the map, their text and its colour.
constexpr int RulerSize = 22, RulerFontSize = 5, RulerColour = 14;

// One number of a ruler, centred at (X, Y) on the picture: GX above and
// below each column, GY left of the first column's rows and right of the
// last one's.
struct RulerMark {
  int X, Y;
  std::string Text;
};
std::vector<RulerMark> ReportRulers(const model::World& w, const geometry::PictureFrame& f,
                                    int hexSize);

// The centre of small hex n of great hex (gx, gy) on the picture, for a
// great hex the frame shows.
geometry::Point ReportHexCentre(const model::World& w, const geometry::PictureFrame& f, int hexSize,
                                int gx, int gy, int n);

// The marked small hexes of frame f, marks as ReportPicture takes them:
// each centre in the map's own coordinates (the picture's less MapLeft and
// MapTop), and its mark.
struct PlacedMark {
  geometry::Point At;
  AgeMark Mark;
};
std::vector<PlacedMark> FrameMarks(const model::World& w, const geometry::PictureFrame& f,
                                   int hexSize, const std::vector<AgeMark>& marks);

// Drawn at small-hex size hexSize; caption in code page 437; marks holds
// each small hex's age mark in the visibility file's order, or is empty.
// Drawn in a graphics context of its own, in the faces last loaded
// (graph::LoadFonts), so on any thread; the caller's context is untouched.
platform::Surface ReportPicture(const model::World& w, const geometry::PictureFrame& f, int hexSize,
                                HexLook look, const std::string& caption,
                                const std::vector<model::AgeMark>& marks = {});

std::vector<uint8_t> ReportPng(const model::World& w, const geometry::PictureFrame& f, int hexSize,
                               HexLook look, const std::string& caption,
                               const std::vector<model::AgeMark>& marks = {});

}  // namespace render
