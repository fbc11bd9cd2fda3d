#pragma once
// The map a page draws (render::MapVectors) as compact JSON for its
// script (page_script): the parts as SVG path data in palette colours,
// the looks as lists of parts, and every small hex's look as base-64
// digits of a fixed count, so that a world of 54,000 small hexes takes
// some 110 KB.

#include "render/map_vectors.h"
#include "report/json.h"

namespace report {

// The digits of the 64 values a digit of "hexes" has.
inline constexpr char MapDigits[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The members "hex_size", "width", "height", "colours", "parts" [[name,
// [[path, fill, stroke, width], ...]], ...] (colours -1 for none), "looks"
// [[part, ...], ...], "cells" [gx, gy, x, y, outline x, outline y, world
// x, world y, ...] flat, "outline" and "offsets" [x, y, ...], "digits" and
// "hexes" (per cell and small hex the look, digits base-64 digits each),
// "marks" as runs [mark, count, ...], "mark_looks" (the shapes of each
// mark), "lattice" {"small" [step, row], "great" [step, height], "period"
// [x, y]}.
// colours: the palette the colour numbers name, by default the program's.
void WriteMapVectors(Json& j, const render::MapVectors& m,
                     const std::vector<std::string>& colours = render::PaletteColours());

// Values as runs [value, count, value, count, ...].
void WriteRuns(Json& j, const std::vector<int>& values);

}  // namespace report
