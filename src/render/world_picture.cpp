#include "render/world_picture.h"

#include <utility>

#include "geometry/hex_layout.h"
#include "graph/graph.h"
#include "platform/png_writer.h"
#include "render/hex_outline.h"
#include "render/map_window.h"
#include "render/small_hex.h"

namespace render {

platform::Surface WorldPicture(const model::World& w, int hexSize, bool ownerLetters) {
  const PictureSize size = WorldPictureSize(w, hexSize);
  platform::Surface picture(size.Width, size.Height);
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

std::vector<uint8_t> WorldPng(const model::World& w, int hexSize, bool ownerLetters,
                              const std::vector<model::HexRef>& marked) {
  platform::Surface picture = WorldPicture(w, hexSize, ownerLetters);
  if (!marked.empty()) {
    graph::ContextScope scope(picture.View());
    graph::SetProgramPalette();
    // A thick white outline and a black one just inside it show on every
    // terrain.
    auto outline = [&](int size, int width, int colour) {
      graph::SetLineStyle(graph::SolidLn, 0, width);
      for (const model::HexRef& h : marked) {
        const geometry::Point p = geometry::SmallHexCenter(w, hexSize, 1, 1, h.GX, h.GY, h.GH);
        DrawHex(size, p.X - geometry::MapWindowLeft, p.Y - geometry::MapWindowTop, colour);
      }
    };
    outline(hexSize, graph::ThickWidth, 15);
    outline(hexSize - 4, graph::NormWidth, 0);
  }
  return platform::EncodePng(std::move(picture));
}

}  // namespace render
