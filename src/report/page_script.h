#pragma once
// The pages' script, kept whole in a source file of its own and placed
// inline, so that a page needs nothing else.

#include <string_view>

namespace report {

// The map viewer: defines TarchartMap(canvas, map, options), which draws
// the map a page carries (page_map.h) as vectors on the canvas, pans and
// zooms it around the pointer, fingers or the view's centre, keeps rulers
// of GX and GY in its margins, and tells options.onPick the small hex a
// click or tap chose.  A page with a map of its own starts one.
std::string_view MapViewScript();

// The player page's script: the map viewer, then the page's own part:
// opens on the player's own land, the details of a small hex, the outlined
// changes and the change list's links, the search of places and the
// measure round the world.
std::string_view PlayerPageScript();

}  // namespace report
