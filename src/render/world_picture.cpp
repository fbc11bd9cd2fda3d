#include "render/world_picture.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "geometry/hex_layout.h"
#include "graph/graph.h"
#include "platform/png_writer.h"
#include "platform/screen_image.h"
#include "render/hex_outline.h"
#include "render/map_window.h"
#include "render/small_hex.h"
#include "render/small_hex_stamps.h"
#include "render/terrain_looks.h"

namespace render {

namespace {

// Draws the rows of the picture on the current context's target, as the
// map window draws: solid thin lines, owner letters centred, the small
// hexes of all great hexes column by column, then the outlines.
void DrawWorld(const model::World& w, int hexSize, bool ownerLetters, PictureRows rows) {
  graph::SetProgramPalette();
  const HexLook look{.Reichskennungen = ownerLetters};
  graph::SetLineStyle(graph::SolidLn, 0, graph::NormWidth);
  graph::SetTextJustify(graph::CenterText, graph::CenterText);
  for (int gx = 1; gx <= w.MapXSize; ++gx)
    for (int gy = 1; gy <= w.MapYSize; ++gy) InitGreatHexRows(w, hexSize, gx, gy, look, rows);
  // An outline drawn beyond the rows is clipped to the pixels it would set
  // there; those of the great hexes far off are left out.
  const int height = geometry::GreatMetrics(hexSize).HS1;
  for (int gx = 1; gx <= w.MapXSize; ++gx)
    for (int gy = 1; gy <= w.MapYSize; ++gy) {
      const int y = geometry::GreatHexCentre(w, hexSize, 1, 1, gx, gy).Y;
      if (y + height >= rows.From && y - height < rows.To)
        DrawGreatHex(hexSize, 1, 1, gx, gy, rows.ShiftUp);
    }
}

// Each small hex of marked outlined over the picture, thick white with
// black just inside, so that it shows on every terrain: those whose
// centres lie in the rows.
void DrawMarks(const model::World& w, int hexSize, const std::vector<model::HexRef>& marked,
               PictureRows rows) {
  auto outline = [&](int size, int width, int colour) {
    graph::SetLineStyle(graph::SolidLn, 0, width);
    for (const model::HexRef& h : marked) {
      const geometry::Point p = geometry::SmallHexCenter(w, hexSize, 1, 1, h.GX, h.GY, h.GH);
      const int y = p.Y - geometry::MapWindowTop;
      if (y < rows.From || y >= rows.To) continue;
      DrawHex(size, p.X - geometry::MapWindowLeft, y - rows.ShiftUp, colour);
    }
  };
  if (marked.empty()) return;
  outline(hexSize, graph::ThickWidth, 15);
  outline(hexSize - 4, graph::NormWidth, 0);
}

// Speckles take random numbers: a band, which leaves out the small hexes
// of the others, would draw other ones.
bool HasSpeckles(const model::World& w) {
  for (const model::CourierKarte& block : w.Map)
    for (const model::HexFeld& h : block.Map)
      if (Looks[h.Terrain & ~model::WasteMark].Speckles) return true;
  return false;
}

std::array<platform::Rgb, 16> ProgramPalette() {
  platform::Surface probe(1, 1);
  {
    graph::ContextScope scope(probe.View());
    graph::SetProgramPalette();
  }
  return platform::PaletteRgb(probe.Palette);
}

}  // namespace

platform::Surface WorldPicture(const model::World& w, int hexSize, bool ownerLetters,
                               PictureSize atLeast) {
  const PictureSize size = WorldPictureSize(w, hexSize);
  platform::Surface picture(std::max(size.Width, atLeast.Width),
                            std::max(size.Height, atLeast.Height));
  // A context of its own, so that any thread may draw a picture while
  // others draw theirs.
  graph::ContextScope scope(picture.View());
  DrawWorld(w, hexSize, ownerLetters, {0, INT_MIN, INT_MAX});
  return picture;
}

std::vector<uint8_t> WorldPng(const model::World& w, int hexSize, bool ownerLetters,
                              const std::vector<model::HexRef>& marked, int threads) {
  const PictureSize size = WorldPictureSize(w, hexSize);
  if (size.Width <= 0 || size.Height <= 0) return {};
  if (HasSpeckles(w)) {
    platform::Surface picture = WorldPicture(w, hexSize, ownerLetters);
    {
      graph::ContextScope scope(picture.View());
      graph::SetProgramPalette();
      DrawMarks(w, hexSize, marked, {0, INT_MIN, INT_MAX});
    }
    return platform::EncodePng(std::move(picture), threads);
  }
  // A band draws the small hexes whose pixels reach its rows and the ones
  // next to them, which they are drawn over, on a surface that holds them
  // all whole; its top is a multiple of 8 rows from the picture's, where
  // fill patterns are anchored.
  const int reach = StampReach(hexSize);
  const int margin = (3 * reach + 7) / 8 * 8;
  const int bandRows = std::max(platform::PngBandRows(size.Width), 2 * margin);
  // At most a quarter of the picture's pixels in bands at once, or 32 MiB
  // for a smaller picture.
  const std::size_t pixels = static_cast<std::size_t>(size.Width) * size.Height;
  const std::size_t bandPixels = static_cast<std::size_t>(size.Width) * (bandRows + 2 * margin);
  const std::size_t budget = std::max<std::size_t>(pixels / 4, std::size_t{32} << 20);
  const int fit = static_cast<int>(std::max<std::size_t>(1, budget / bandPixels));
  return platform::EncodePngBands(
      size.Width, size.Height, ProgramPalette(), bandRows, std::clamp(threads, 1, fit),
      [&](int top, int rows, uint8_t* out) {
        const int surfaceTop = std::max(0, top - margin) / 8 * 8;
        const int surfaceEnd = std::min(size.Height, top + rows + margin);
        platform::Surface band(size.Width, surfaceEnd - surfaceTop);
        {
          graph::ContextScope scope(band.View());
          const PictureRows near{surfaceTop, top - 2 * reach, top + rows + 2 * reach};
          DrawWorld(w, hexSize, ownerLetters, near);
          DrawMarks(w, hexSize, marked, near);
        }
        platform::PackPngRows(
            band.Pixels.data() + static_cast<std::size_t>(top - surfaceTop) * size.Width,
            size.Width, rows, out);
      });
}

}  // namespace render
