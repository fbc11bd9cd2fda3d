#pragma once
// The whole world as one picture: every great hex once, each small hex as
// the map window draws it, and the great-hex outlines over them.

#include <cstdint>
#include <vector>

#include "model/world.h"
#include "platform/surface.h"
#include "render/age_marks.h"

namespace render {

// Drawn at small-hex size hexSize on a surface of its own in the program's
// colours, with the owner letters when ownerLetters is true, in a graphics
// context of its own (graph::ContextScope): in the faces last loaded
// (graph::LoadFonts), on any thread, while other threads draw; the calling
// thread's context is left as it was.
platform::Surface WorldPicture(const model::World& w, int hexSize, bool ownerLetters);
// The same with each small hex's age mark drawn over it: marks holds one
// per small hex in the visibility file's order (great hexes row by row,
// small hexes 1..48), or is empty.
platform::Surface WorldPicture(const model::World& w, int hexSize, bool ownerLetters,
                               const std::vector<AgeMark>& marks);

// That picture as the bytes of an indexed PNG file.
std::vector<uint8_t> WorldPng(const model::World& w, int hexSize, bool ownerLetters,
                              const std::vector<AgeMark>& marks = {});

}  // namespace render
