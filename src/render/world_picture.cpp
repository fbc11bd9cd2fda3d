#include "render/world_picture.h"

#include "geometry/hex_layout.h"
#include "graph/graph.h"
#include "platform/png_writer.h"
#include "render/map_window.h"
#include "render/small_hex.h"

namespace render {

platform::Surface WorldPicture(const model::World& w, int hexSize, bool ownerLetters) {
  return WorldPicture(w, hexSize, ownerLetters, {});
}

platform::Surface WorldPicture(const model::World& w, int hexSize, bool ownerLetters,
                               const std::vector<AgeMark>& marks) {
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
    if (!marks.empty())
      for (int gy = 1; gy <= w.MapYSize; ++gy)
        for (int gx = 1; gx <= w.MapXSize; ++gx)
          for (int n = 1; n <= model::SmallHexes; ++n) {
            const std::size_t i =
                (static_cast<std::size_t>(gy - 1) * w.MapXSize + gx - 1) * model::SmallHexes;
            const geometry::Point c = geometry::GreatHexCentre(w, hexSize, 1, 1, gx, gy);
            const geometry::Point o = geometry::SmallHexOffset(hexSize, n);
            DrawAgeMark(hexSize, c.X + o.X, c.Y + o.Y, marks[i + n - 1]);
          }
  }
  return picture;
}

std::vector<uint8_t> WorldPng(const model::World& w, int hexSize, bool ownerLetters,
                              const std::vector<AgeMark>& marks) {
  return platform::EncodePng(WorldPicture(w, hexSize, ownerLetters, marks));
}

}  // namespace render
