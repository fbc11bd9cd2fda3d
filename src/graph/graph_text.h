#pragma once
// The stroked fonts of the graphics library.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "graph/graph_stamp.h"
#include "graph/graph_state.h"
#include "graph/hershey_font.h"

namespace graph::detail {

// File names under which replacement faces are looked for.
constexpr std::string_view TriplexFile = "triplex.jhf";
constexpr std::string_view SmallFile = "small.jhf";

struct Faces;

// The glyphs of one set of faces as stroking them sets their pixels, per
// font, size, character and pen position, recorded the first time any
// thread asks and shared by every context that draws with those faces.  A
// stamp, once recorded, is never changed or moved.
class GlyphStamps {
 public:
  GlyphStamps() = default;
  GlyphStamps(const GlyphStamps&) = delete;
  GlyphStamps& operator=(const GlyphStamps&) = delete;

  // Null, for a pen past 0, once the store holds as many glyphs as it
  // keeps: the text is stroked then.
  const Stamp* Glyph(const Faces& faces, int font, int size, uint8_t c, long long pen) const;

 private:
  static constexpr std::size_t Letters = 3 * 10 * 256;
  // Those at pen 0 (an owner letter, the first of a text): read without
  // the lock once published.
  mutable std::array<std::atomic<const Stamp*>, Letters> letters_{};
  mutable std::mutex lock_;
  mutable std::deque<Stamp> kept_;
  mutable std::unordered_map<uint64_t, const Stamp*> others_;
};

// The two faces text is written in, and their glyph stamps.
struct Faces {
  Faces(hershey::Font triplex, hershey::Font simplex)
      : Triplex(std::move(triplex)), Simplex(std::move(simplex)) {}
  hershey::Font Triplex, Simplex;
  GlyphStamps Glyphs;
};

// The faces LoadFonts loaded last (the carried ones, parsed on this first
// call, before it).
std::shared_ptr<const Faces> LatestFaces();
// The same, but null where nothing was parsed or loaded yet: what a new
// context starts with.
std::shared_ptr<const Faces> LoadedFaces();

// The faces context c draws with: those loaded when it was made, or, where
// none were loaded yet, the latest ones on its first text.  No font is
// parsed before a text is measured or drawn.
const Faces& FacesOf(Context& c);

// Where a one-character text's glyph lies from its point, in the style and
// justification last asked for, kept per context.
class LetterCache {
 public:
  struct Letter {
    const Stamp* Glyph = nullptr;
    int Dx = 0, Dy = 0;
  };
  struct LetterStyle {
    int Font = -1, Size = 0, JustifyH = 0, JustifyV = 0;
    bool operator==(const LetterStyle&) const = default;
  };
  Letter* Letters(const LetterStyle& style) {
    if (!(style == letterStyle_)) {
      letterStyle_ = style;
      lettersOfStyle_.fill({});
    }
    return lettersOfStyle_.data();
  }

 private:
  LetterStyle letterStyle_;
  std::array<Letter, 256> lettersOfStyle_{};
};

}  // namespace graph::detail
