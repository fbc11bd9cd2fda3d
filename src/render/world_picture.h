#pragma once
// The whole world as one picture: every great hex once, each small hex as
// the map window draws it, and the great-hex outlines over them.

#include <cstdint>
#include <vector>

#include "model/world.h"
#include "platform/surface.h"

namespace render {

// Drawn at small-hex size hexSize on a surface of its own in the program's
// colours, with the owner letters when ownerLetters is true, in a graphics
// context of its own (graph::ContextScope): in the faces last loaded
// (graph::LoadFonts), on any thread, while other threads draw; the calling
// thread's context is left as it was.
platform::Surface WorldPicture(const model::World& w, int hexSize, bool ownerLetters);

// That picture as the bytes of an indexed PNG file, each small hex of marked
// outlined over it: thick white with black just inside.
std::vector<uint8_t> WorldPng(const model::World& w, int hexSize, bool ownerLetters,
                              const std::vector<model::HexRef>& marked = {});

}  // namespace render
