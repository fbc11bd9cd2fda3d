#pragma once
// The pictures as SVG drawings: the same small hexes, symbols, outlines,
// marks, rulers, caption and legend as their pixels, from the vector look of
// each small hex (hex_vectors.h), so that they stay sharp at every zoom.
// Each distinct part is defined once and each distinct small hex once, then
// placed wherever it stands.  Texts are drawn as the strokes of the
// program's fonts; the caption is also the drawing's title.  Drawn in a
// graphics context of their own, in the faces last loaded, so on any
// thread.

#include <string>
#include <vector>

#include "geometry/picture_frame.h"
#include "model/world.h"
#include "render/age_marks.h"
#include "render/map_vectors.h"
#include "render/small_hex.h"

namespace render {

// What WorldPng draws.
std::string WorldSvg(const model::World& w, int hexSize, bool ownerLetters);

// A page's map (map_vectors.h) as a drawing in colours (texts "#rrggbb"
// per colour number), its great-hex outlines in outlineColour; the title in
// code page 437.
std::string MapSvg(const MapVectors& m, const std::vector<std::string>& colours, int outlineColour,
                   const std::string& title);

// What ReportPng draws (caption in code page 437).
std::string ReportSvg(const model::World& w, const geometry::PictureFrame& f, int hexSize,
                      HexLook look, const std::string& caption,
                      const std::vector<AgeMark>& marks = {});

}  // namespace render
