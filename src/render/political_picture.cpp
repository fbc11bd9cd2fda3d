#include "render/political_picture.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "geometry/hex_layout.h"
#include "graph/graph.h"
#include "platform/png_writer.h"
#include "platform/screen_image.h"
#include "render/map_window.h"
#include "render/political_palette.h"
#include "render/small_hex.h"
#include "render/world_picture.h"

namespace render {

namespace {

// The world picture draws the political world in the program's colours;
// these of its colours are then painted over: land and sea are plain looks
// whose fills nothing else of the picture uses, letters and places are
// drawn in colours of their own, and the outlines are white.
constexpr uint8_t LandLook = 0x25, SeaLook = 0x23;
constexpr uint8_t LandFill = 5, SeaFill = 2, LetterColour = 1, PlaceColour = 4, OutlineColour = 15;

constexpr int SampleSize = 16, ColumnWidth = 210, RowHeight = 22, Padding = 8;

// Terrain, owner and places only: the political map shows nothing else.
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

struct Centre {
  int X, Y;
  char Owner;
};

// The centres of the small hexes drawn, in buckets of a square of the
// largest hex's size: a pixel inside a small hex lies within half a size of
// its centre, so the nearest centre among the nine buckets around the pixel
// is its hex's.
class NearestHex {
 public:
  NearestHex(std::vector<Centre> centres, int cell, int width, int height)
      : centres_(std::move(centres)),
        cell_(std::max(cell, 1)),
        columns_(width / cell_ + 1),
        rows_(height / cell_ + 1),
        starts_(static_cast<std::size_t>(columns_) * rows_ + 1) {
    for (const Centre& c : centres_) ++starts_[Bucket(c.X, c.Y) + 1];
    for (std::size_t i = 1; i < starts_.size(); ++i) starts_[i] += starts_[i - 1];
    order_.resize(centres_.size());
    std::vector<int> next(starts_.begin(), starts_.end() - 1);
    for (std::size_t i = 0; i < centres_.size(); ++i)
      order_[next[Bucket(centres_[i].X, centres_[i].Y)]++] = static_cast<int>(i);
  }

  // The owner of the small hex nearest to (x, y); a blank where none is
  // near.
  char OwnerAt(int x, int y) const {
    const int bx = std::clamp(x / cell_, 0, columns_ - 1), by = std::clamp(y / cell_, 0, rows_ - 1);
    long long best = -1;
    char owner = ' ';
    for (int j = std::max(by - 1, 0); j <= std::min(by + 1, rows_ - 1); ++j)
      for (int i = std::max(bx - 1, 0); i <= std::min(bx + 1, columns_ - 1); ++i) {
        const std::size_t b = static_cast<std::size_t>(j) * columns_ + i;
        for (int k = starts_[b]; k < starts_[b + 1]; ++k) {
          const Centre& c = centres_[order_[k]];
          const long long dx = c.X - x, dy = c.Y - y, d = dx * dx + dy * dy;
          if (best < 0 || d < best) best = d, owner = c.Owner;
        }
      }
    return owner;
  }

 private:
  std::size_t Bucket(int x, int y) const {
    return static_cast<std::size_t>(std::clamp(y / cell_, 0, rows_ - 1)) * columns_ +
           std::clamp(x / cell_, 0, columns_ - 1);
  }
  std::vector<Centre> centres_;
  int cell_, columns_, rows_;
  std::vector<int> starts_, order_;
};

uint8_t LandColour(char owner) {
  return EmpireColour(owner).value_or(UnownedLand);
}

uint8_t InkOn(char owner) {
  const std::optional<uint8_t> c = EmpireColour(owner);
  return TakesDarkInk(c ? EmpireRgb[*c - EmpireColour0] : UnownedLandRgb) ? DarkInk : LightInk;
}

// Paints the land of each small hex in its owner's colour: the pixels of
// the land fill that hang together lie inside one small hex's outline, and
// the nearest centre to their middle is that hex's.  Letters and places
// take the ink that reads on it, the sea and the outlines their colours.
void Paint(platform::Surface& p, const NearestHex& hexes, const platform::Surface& greatLines) {
  constexpr uint8_t Taken = 255;
  std::vector<std::size_t> part, stack;
  const std::size_t size = p.Pixels.size();
  for (std::size_t i = 0; i < size; ++i) {
    uint8_t& px = p.Pixels[i];
    const int x = static_cast<int>(i % p.Width), y = static_cast<int>(i / p.Width);
    switch (px) {
      case SeaFill:
        px = PoliticalSea;
        break;
      case LetterColour:
      case PlaceColour:
        px = InkOn(hexes.OwnerAt(x, y));
        break;
      case OutlineColour:
        px = greatLines.Pixels[i] ? GreatHexLine : SmallHexLine;
        break;
      case LandFill: {
        part.clear();
        stack.assign(1, i);
        px = Taken;
        long long sx = 0, sy = 0;
        while (!stack.empty()) {
          const std::size_t at = stack.back();
          stack.pop_back();
          part.push_back(at);
          const int ax = static_cast<int>(at % p.Width), ay = static_cast<int>(at / p.Width);
          sx += ax, sy += ay;
          auto visit = [&](std::size_t n) {
            if (p.Pixels[n] == LandFill) p.Pixels[n] = Taken, stack.push_back(n);
          };
          if (ax > 0) visit(at - 1);
          if (ax + 1 < p.Width) visit(at + 1);
          if (ay > 0) visit(at - p.Width);
          if (ay + 1 < p.Height) visit(at + p.Width);
        }
        const auto n = static_cast<long long>(part.size());
        const uint8_t colour = LandColour(hexes.OwnerAt(static_cast<int>(sx / n),
                                                        static_cast<int>(sy / n)));
        for (std::size_t at : part) p.Pixels[at] = colour;
        break;
      }
      default:
        break;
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

std::string LegendText(const EmpireHoldings& e) {
  auto count = [](uint32_t n, std::string_view one, std::string_view many) {
    return std::to_string(n) + " " + std::string(n == 1 ? one : many);
  };
  return std::string(1, e.Kennung) + "  " + count(e.SmallHexes, "Kleinfeld", "Kleinfelder") +
         ", " + count(e.Places, "Ort", "Orte");
}

}  // namespace

platform::Surface PoliticalPicture(const model::World& w, int hexSize,
                                   std::span<const EmpireHoldings> legend) {
  const model::World political = PoliticalWorld(w);
  platform::Surface map = WorldPicture(political, hexSize, true);
  const int width = std::max(map.Width, ColumnWidth + 2 * Padding);
  const int mapHeight = map.Height;
  platform::Surface p(width, mapHeight + LegendHeight(width, legend.size()));
  p.Palette = map.Palette;
  for (int y = 0; y < mapHeight; ++y)
    std::memcpy(p.Pixels.data() + static_cast<std::size_t>(y) * width,
                map.Pixels.data() + static_cast<std::size_t>(y) * map.Width, map.Width);
  map = platform::Surface(0, 0);

  std::vector<Centre> centres;
  centres.reserve(static_cast<std::size_t>(w.MapXSize) * w.MapYSize * model::SmallHexes +
                  legend.size());
  for (int gx = 1; gx <= w.MapXSize; ++gx)
    for (int gy = 1; gy <= w.MapYSize; ++gy) {
      const geometry::Point g = geometry::GreatHexCentre(w, hexSize, 1, 1, gx, gy);
      for (int n = 1; n <= model::SmallHexes; ++n) {
        const geometry::Point o = geometry::SmallHexOffset(hexSize, n);
        centres.push_back({g.X + o.X, g.Y + o.Y, model::Cell(w, gx, gy, n).Besitzer});
      }
    }
  platform::Surface greatLines(width, p.Height);
  {
    graph::ContextScope scope(greatLines.View());
    graph::SetLineStyle(graph::SolidLn, 0, graph::NormWidth);
    for (int gx = 1; gx <= w.MapXSize; ++gx)
      for (int gy = 1; gy <= w.MapYSize; ++gy) DrawGreatHex(hexSize, 1, 1, gx, gy);
  }
  {
    // The legend's samples are small hexes like the map's, painted with them.
    graph::ContextScope scope(p.View());
    graph::SetProgramPalette();
    graph::SetLineStyle(graph::SolidLn, 0, graph::NormWidth);
    graph::SetTextJustify(graph::CenterText, graph::CenterText);
    for (std::size_t i = 0; i < legend.size(); ++i) {
      const geometry::Point at = LegendSpot(width, legend.size(), i, mapHeight);
      DrawSmallHex(political, SampleSize, at.X, at.Y, {LandLook, 0, 0, 0, 0, legend[i].Kennung},
                   {.Reichskennungen = true});
      centres.push_back({at.X, at.Y, legend[i].Kennung});
    }
  }
  Paint(p, NearestHex(std::move(centres), std::max(hexSize, SampleSize), width, p.Height),
        greatLines);
  {
    graph::ContextScope scope(p.View());
    graph::SetColor(15);
    graph::SetTextStyle(graph::SmallFont, graph::HorizDir, 4);
    graph::SetTextJustify(graph::LeftText, graph::CenterText);
    for (std::size_t i = 0; i < legend.size(); ++i) {
      const geometry::Point at = LegendSpot(width, legend.size(), i, mapHeight);
      graph::OutTextXY(at.X + SampleSize / 2 + 6, at.Y, LegendText(legend[i]));
    }
  }
  return p;
}

std::vector<uint8_t> PoliticalPng(const model::World& w, int hexSize,
                                  std::span<const EmpireHoldings> legend) {
  platform::Surface p = PoliticalPicture(w, hexSize, legend);
  const auto palette = PoliticalPalette(platform::PaletteRgb(p.Palette));
  return platform::EncodePng(std::move(p), palette);
}

}  // namespace render
