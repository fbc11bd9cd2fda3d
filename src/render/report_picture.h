#pragma once
// A player's picture: a caption line, the part of the world a frame gives
// (drawn as the map window draws it scrolled to the frame's origin) with
// each great hex's GX/GY on it, and the legend strip below.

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

// The centre of small hex n of great hex (gx, gy) on the picture, for a
// great hex the frame shows.
geometry::Point ReportHexCentre(const model::World& w, const geometry::PictureFrame& f, int hexSize,
                                int gx, int gy, int n);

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
