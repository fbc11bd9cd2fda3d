#pragma once
// The political map: the whole world as the world picture draws it, each
// small hex in its owner's colour of the political palette, the unowned
// land and the sea muted, with owner letters, places and the great-hex
// outlines, and below it a legend of the empires shown.

#include <cstdint>
#include <span>
#include <vector>

#include "model/world.h"
#include "platform/surface.h"

namespace render {

// The world the political map draws: each small hex land or sea in a plain
// look of its own (PoliticalLandLook, PoliticalSeaLook), its owner and
// place, nothing else.
model::World PoliticalWorld(const model::World& w);
inline constexpr uint8_t PoliticalLandLook = 0x25, PoliticalSeaLook = 0x23;

// One line of the legend: an empire's letter and what it holds.
struct EmpireHoldings {
  char Kennung = ' ';
  uint32_t SmallHexes = 0, Places = 0;
};

// What the picture shows besides the owners' colours, places and great-hex
// outlines.  Small pictures leave the rest out, where the colours must do.
struct PoliticalLook {
  bool Letters = true;        // each small hex's owner letter
  bool SmallHexLines = true;  // the small hexes' outlines, else one area per colour
};

// Pixel values are the political palette's (render/political_palette.h).
// Small hex n of great hex (gx, gy) stands where the world picture puts it
// (geometry::GreatHexCentre from the origin 1/1 plus
// geometry::SmallHexOffset); the legend lies below the
// map, the picture at least as wide as one legend entry.  Drawn in a
// graphics context of its own, as render::WorldPicture.
platform::Surface PoliticalPicture(const model::World& w, int hexSize,
                                   std::span<const EmpireHoldings> legend, PoliticalLook look = {});

// A political picture as the bytes of an 8-bit indexed PNG in the
// political palette, deflated at libdeflate's level (1 fastest, 12
// smallest) on up to `threads` threads; it is used up.
std::vector<uint8_t> EncodePoliticalPng(platform::Surface&& picture, int level = 1,
                                        int threads = 1);

// The political picture as such a PNG, deflated on up to `threads` threads.
std::vector<uint8_t> PoliticalPng(const model::World& w, int hexSize,
                                  std::span<const EmpireHoldings> legend, PoliticalLook look = {},
                                  int threads = 1);

}  // namespace render
