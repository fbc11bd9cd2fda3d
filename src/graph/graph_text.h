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

  // A text of one character in the last style and justification asked
  // for: its glyph and where the glyph's anchor lies from the text's point.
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
  std::array<std::unique_ptr<Stamp>, 3 * 10 * 256> letters_;
  std::unordered_map<uint64_t, Stamp> others_;
};

}  // namespace graph::detail
