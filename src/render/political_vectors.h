#pragma once
// The political map as the pages' map viewer draws it: the vector looks of
// the political world (map_vectors.h), each small hex's land, letter and
// place in its owner's colours of the political palette, as the political
// picture paints them.

#include <string>
#include <vector>

#include "render/map_vectors.h"

namespace render {

// The whole world from 1/1 at small-hex size hexSize, with owner letters;
// colour numbers are the political palette's.
MapVectors PoliticalMapVectors(const model::World& w, int hexSize);

// The political map as an SVG drawing: those vectors, the great-hex
// outlines in their colour (without the picture's legend).
std::string PoliticalSvg(const model::World& w, int hexSize);

// The political palette as "#rrggbb" texts, for the viewer's colours.
std::vector<std::string> PoliticalColourTexts();

}  // namespace render
