#pragma once
// The stroked fonts of the graphics library.

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "graph/graph_stamp.h"
#include "graph/hershey_font.h"

namespace graph::detail {

// File names under which replacement faces are looked for.
constexpr std::string_view TriplexFile = "triplex.jhf";
constexpr std::string_view SmallFile = "small.jhf";

// The two faces text is written in.
struct Faces {
  hershey::Font Triplex, Simplex;
};

// The faces LoadFonts loaded last (the carried ones before it), with which
// every context starts.
std::shared_ptr<const Faces> LatestFaces();

// The glyphs of a context's faces as stroking them sets their pixels, per
// font, size, character and pen position, so that a text drawn again is
// copied.
class GlyphCache {
 public:
  const Stamp& Glyph(const Faces& faces, int font, int size, uint8_t c, long long pen);

 private:
  std::array<std::unique_ptr<Stamp>, 3 * 10 * 256> letters_;
  std::unordered_map<uint64_t, Stamp> others_;
};

}  // namespace graph::detail
