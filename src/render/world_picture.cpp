#include "render/world_picture.h"

#include <algorithm>

#include "graph/graph.h"
#include "platform/png_writer.h"
#include "render/map_window.h"
#include "render/small_hex.h"

namespace render {

platform::Surface WorldPicture(const model::World& w, int hexSize, bool ownerLetters,
                               PictureSize atLeast) {
  const PictureSize size = WorldPictureSize(w, hexSize);
  platform::Surface picture(std::max(size.Width, atLeast.Width),
                            std::max(size.Height, atLeast.Height));
  {
    // A context of its own, so that any thread may draw a picture while
    // others draw theirs.
    graph::ContextScope scope(picture.View());
    graph::SetProgramPalette();
    const HexLook look{.Reichskennungen = ownerLetters};
    // As the map window draws: solid thin lines, owner letters centred, the
    // small hexes of all great hexes column by column, then the outlines.
    graph::SetLineStyle(graph::SolidLn, 0, graph::NormWidth);
    graph::SetTextJustify(graph::CenterText, graph::CenterText);
    for (int gx = 1; gx <= w.MapXSize; ++gx)
      for (int gy = 1; gy <= w.MapYSize; ++gy) InitGreatHex(w, hexSize, 1, 1, gx, gy, look);
    for (int gx = 1; gx <= w.MapXSize; ++gx)
      for (int gy = 1; gy <= w.MapYSize; ++gy) DrawGreatHex(hexSize, 1, 1, gx, gy);
  }
  return picture;
}

std::vector<uint8_t> WorldPng(const model::World& w, int hexSize, bool ownerLetters) {
  return platform::EncodePng(WorldPicture(w, hexSize, ownerLetters));
}

}  // namespace render
