#include "render/political_picture.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "geometry/hex_layout.h"
#include "graph/graph.h"
#include "platform/png_writer.h"
#include "platform/screen_image.h"
#include "render/map_window.h"
#include "render/political_palette.h"
#include "render/small_hex.h"
#include "render/small_hex_stamps.h"
#include "render/terrain_looks.h"
#include "render/world_picture.h"

namespace render {

namespace {

// The world picture draws the political world in the program's colours:
// land and sea as plain looks whose fills nothing else of the picture uses,
// letters and places in colours of their own inside the outline, which is
// white.  The land, letters and places are then painted over by owner; the
// sea's fill and the outlines keep their numbers, which the political
// palette gives colours of its own.
constexpr uint8_t LandLook = PoliticalLandLook, SeaLook = PoliticalSeaLook;
constexpr uint8_t LandFill = 5, LetterColour = 1, PlaceColour = 4;
static_assert(Looks[SeaLook].Fill == PoliticalSea && Looks[LandLook].Fill == LandFill);

constexpr int SampleSize = 16, ColumnWidth = 210, RowHeight = 22, Padding = 8;

}  // namespace

model::World PoliticalWorld(const model::World& w) {
  model::World p = w;
  for (model::CourierKarte& block : p.Map)
    for (model::HexFeld& h : block.Map) {
      h.Terrain = model::IsLandKind(h.Terrain) ? LandLook : SeaLook;
      h.Orte = model::OrteWord(model::PlaceNumber(h.Orte), 0);
      h.Waelle = h.Strassen = h.Fluesse = 0;
    }
  return p;
}

namespace {

struct Centre {
  int X, Y;
  char Owner;
};

// The pixels inside a small hex's outline of size h, as offsets from its
// centre on a picture width pixels wide: those that a lone small hex of land
// fills.  Every small hex of the size has them, and no two small hexes
// share one, for neighbours share their outlines.
struct Inside {
  std::vector<std::ptrdiff_t> Offsets;
  std::vector<geometry::Point> Points;
  int Reach = 0;
};

Inside InsideOf(int h, int width) {
  const int reach = StampReach(h);
  platform::Surface lone(2 * reach + 1, 2 * reach + 1);
  {
    graph::ContextScope scope(lone.View());
    graph::SetLineStyle(graph::SolidLn, 0, graph::NormWidth);
    static const model::World none;
    DrawSmallHex(none, h, reach, reach, {LandLook, 0, 0, 0, 0, ' '}, {});
  }
  Inside in;
  in.Reach = reach;
  for (int y = 0; y < lone.Height; ++y)
    for (int x = 0; x < lone.Width; ++x)
      if (lone.At(x, y) == LandFill) {
        in.Points.push_back({x - reach, y - reach});
        in.Offsets.push_back(static_cast<std::ptrdiff_t>(y - reach) * width + (x - reach));
      }
  return in;
}

// What the drawing's colours inside a small hex become with each owner: its
// land the owner's colour, letters and places the ink that reads on it.
class Colouring {
 public:
  Colouring() {
    for (int o = 0; o < 256; ++o) {
      std::array<uint8_t, 256>& t = byOwner_[o];
      for (int c = 0; c < 256; ++c) t[c] = static_cast<uint8_t>(c);
      const std::optional<uint8_t> e = EmpireColour(static_cast<char>(o));
      t[LandFill] = e.value_or(UnownedLand);
      t[LetterColour] = t[PlaceColour] =
          TakesDarkInk(e ? EmpireRgb[*e - EmpireColour0] : UnownedLandRgb) ? DarkInk : LightInk;
    }
  }
  const std::array<uint8_t, 256>& Of(char owner) const {
    return byOwner_[static_cast<uint8_t>(owner)];
  }

 private:
  std::array<std::array<uint8_t, 256>, 256> byOwner_{};
};

// Paints the inside of each small hex of size h by its owner.
void PaintHexes(platform::Surface& p, int h, const std::vector<Centre>& hexes,
                const Colouring& colouring) {
  const Inside in = InsideOf(h, p.Width);
  for (const Centre& c : hexes) {
    const std::array<uint8_t, 256>& to = colouring.Of(c.Owner);
    if (c.X >= in.Reach && c.Y >= in.Reach && c.X + in.Reach < p.Width &&
        c.Y + in.Reach < p.Height) {
      uint8_t* const centre = &p.At(c.X, c.Y);
      for (const std::ptrdiff_t o : in.Offsets) centre[o] = to[centre[o]];
      continue;
    }
    // Near the picture's edge, pixel by pixel.
    for (const geometry::Point d : in.Points) {
      const int x = c.X + d.X, y = c.Y + d.Y;
      if (x >= 0 && y >= 0 && x < p.Width && y < p.Height) p.At(x, y) = to[p.At(x, y)];
    }
  }
}

// Each pixel of a small hex's outline on the map takes the colour left of
// it, or above it in the first column, so that the outlines go.
void CloseSmallHexLines(platform::Surface& p, int mapHeight) {
  for (int y = 0; y < mapHeight; ++y) {
    uint8_t* row = &p.At(0, y);
    if (row[0] == SmallHexLine && y > 0) row[0] = row[-p.Width];
    for (int x = 1; x < p.Width; ++x)
      if (row[x] == SmallHexLine) row[x] = row[x - 1];
  }
}

// The great-hex outlines in their colour: the pixels DrawGreatHex sets,
// which are the same around every great hex's centre.
void PaintGreatHexLines(platform::Surface& p, const model::World& w, int h) {
  const PictureSize size = CellsPictureSize(1, 1, h);
  platform::Surface one(size.Width, size.Height);
  {
    graph::ContextScope scope(one.View());
    graph::SetLineStyle(graph::SolidLn, 0, graph::NormWidth);
    DrawGreatHex(h, 1, 1, 1, 1);
  }
  const geometry::Point first = geometry::GreatHexCentre(w, h, 1, 1, 1, 1);
  std::vector<geometry::Point> line;
  for (int y = 0; y < one.Height; ++y)
    for (int x = 0; x < one.Width; ++x)
      if (one.At(x, y) != 0) line.push_back({x - first.X, y - first.Y});
  for (int gx = 1; gx <= w.MapXSize; ++gx)
    for (int gy = 1; gy <= w.MapYSize; ++gy) {
      const geometry::Point c = geometry::GreatHexCentre(w, h, 1, 1, gx, gy);
      for (const geometry::Point d : line) {
        const int x = c.X + d.X, y = c.Y + d.Y;
        if (x >= 0 && y >= 0 && x < p.Width && y < p.Height) p.At(x, y) = GreatHexLine;
      }
    }
}

int LegendColumns(int width) {
  return std::max(1, (width - 2 * Padding) / ColumnWidth);
}

int LegendHeight(int width, std::size_t entries) {
  if (entries == 0) return 0;
  const int columns = LegendColumns(width);
  const int rows = static_cast<int>((entries + columns - 1) / columns);
  return rows * RowHeight + 2 * Padding;
}

geometry::Point LegendSpot(int width, std::size_t entries, std::size_t i, int top) {
  const int columns = LegendColumns(width);
  const int rows = static_cast<int>((entries + columns - 1) / columns);
  return {Padding + static_cast<int>(i) / rows * ColumnWidth + SampleSize / 2 + 2,
          top + Padding + static_cast<int>(i) % rows * RowHeight + RowHeight / 2};
}

std::string LegendLine(const EmpireHoldings& e) {
  auto count = [](uint32_t n, std::string_view one, std::string_view many) {
    return std::to_string(n) + " " + std::string(n == 1 ? one : many);
  };
  return std::string(1, e.Kennung) + "  " + count(e.SmallHexes, "Kleinfeld", "Kleinfelder") + ", " +
         count(e.Places, "Ort", "Orte");
}

}  // namespace

platform::Surface PoliticalPicture(const model::World& w, int hexSize,
                                   std::span<const EmpireHoldings> legend, PoliticalLook look) {
  const model::World political = PoliticalWorld(w);
  const PictureSize map = WorldPictureSize(w, hexSize);
  const int width = std::max(map.Width, ColumnWidth + 2 * Padding);
  const int mapHeight = map.Height;
  platform::Surface p = WorldPicture(political, hexSize, look.Letters,
                                     {width, mapHeight + LegendHeight(width, legend.size())});

  std::vector<Centre> hexes;
  hexes.reserve(static_cast<std::size_t>(w.MapXSize) * w.MapYSize * model::SmallHexes);
  // A great hex's 48 records stand one after the other.
  std::array<geometry::Point, model::SmallHexes> offsets;
  for (int n = 1; n <= model::SmallHexes; ++n)
    offsets[n - 1] = geometry::SmallHexOffset(hexSize, n);
  for (int gx = 1; gx <= w.MapXSize; ++gx)
    for (int gy = 1; gy <= w.MapYSize; ++gy) {
      const geometry::Point g = geometry::GreatHexCentre(w, hexSize, 1, 1, gx, gy);
      const model::HexFeld* records = &model::Cell(political, gx, gy, 1);
      for (int n = 1; n <= model::SmallHexes; ++n) {
        // Unowned sea without a place has nothing to paint.
        const model::HexFeld& f = records[n - 1];
        if (f.Terrain == SeaLook && f.Besitzer == ' ' && f.Orte == 0) continue;
        hexes.push_back({g.X + offsets[n - 1].X, g.Y + offsets[n - 1].Y, f.Besitzer});
      }
    }
  std::vector<Centre> samples;
  {
    // The legend's samples are small hexes like the map's, painted as they are.
    graph::ContextScope scope(p.View());
    graph::SetProgramPalette();
    graph::SetLineStyle(graph::SolidLn, 0, graph::NormWidth);
    graph::SetTextJustify(graph::CenterText, graph::CenterText);
    for (std::size_t i = 0; i < legend.size(); ++i) {
      const geometry::Point at = LegendSpot(width, legend.size(), i, mapHeight);
      DrawSmallHex(political, SampleSize, at.X, at.Y, {LandLook, 0, 0, 0, 0, legend[i].Kennung},
                   {.Reichskennungen = true});
      samples.push_back({at.X, at.Y, legend[i].Kennung});
    }
  }
  const auto colouring = std::make_unique<const Colouring>();
  PaintHexes(p, hexSize, hexes, *colouring);
  PaintHexes(p, SampleSize, samples, *colouring);
  if (!look.SmallHexLines) CloseSmallHexLines(p, mapHeight);
  PaintGreatHexLines(p, w, hexSize);
  {
    graph::ContextScope scope(p.View());
    graph::SetColor(LegendText);
    graph::SetTextStyle(graph::SmallFont, graph::HorizDir, 4);
    graph::SetTextJustify(graph::LeftText, graph::CenterText);
    for (std::size_t i = 0; i < legend.size(); ++i) {
      const geometry::Point at = LegendSpot(width, legend.size(), i, mapHeight);
      graph::OutTextXY(at.X + SampleSize / 2 + 6, at.Y, LegendLine(legend[i]));
    }
  }
  return p;
}

std::vector<uint8_t> PoliticalPng(const model::World& w, int hexSize,
                                  std::span<const EmpireHoldings> legend, PoliticalLook look,
                                  int threads) {
  return EncodePoliticalPng(PoliticalPicture(w, hexSize, legend, look), 1, threads);
}

std::vector<uint8_t> EncodePoliticalPng(platform::Surface&& picture, int level, int threads) {
  const auto palette = PoliticalPalette(platform::PaletteRgb(picture.Palette));
  return platform::EncodePng(std::move(picture), palette, level, threads);
}

}  // namespace render
