#pragma once
// The whole world as one picture: every great hex once, each small hex as
// the map window draws it, and the great-hex outlines over them.

#include <cstdint>
#include <vector>

#include "model/world.h"
#include "platform/surface.h"
#include "render/map_window.h"

namespace render {

// Drawn at small-hex size hexSize on a surface of its own in the program's
// colours, with the owner letters when ownerLetters is true, in a graphics
// context of its own (graph::ContextScope): in the faces last loaded
// (graph::LoadFonts), on any thread, while other threads draw; the calling
// thread's context is left as it was.
// The surface is at least atLeast large, the world at its top left and
// black beyond it, for pictures that add to it.
platform::Surface WorldPicture(const model::World& w, int hexSize, bool ownerLetters,
                               PictureSize atLeast = {0, 0});

// That picture as the bytes of an indexed PNG file, each small hex of marked
// outlined over it: thick white with black just inside; drawn and deflated
// in bands on up to `threads` threads, so that it is never held whole; the
// threads are fewer where their bands would hold more than a quarter of
// the picture's pixels (or 32 MiB, for a smaller one).
std::vector<uint8_t> WorldPng(const model::World& w, int hexSize, bool ownerLetters,
                              const std::vector<model::HexRef>& marked = {}, int threads = 1);

}  // namespace render
