#include "render/map_window.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "geometry/hex_layout.h"
#include "geometry/wrap.h"
#include "graph/graph.h"
#include "render/hex_outline.h"
#include "render/screen_areas.h"
#include "render/small_hex.h"
#include "render/small_hex_stamps.h"

namespace render {

namespace {

using geometry::MapWindowSize;

void SetWindowViewPort() {
  graph::SetViewPort(MapWindow.X1, MapWindow.Y1, MapWindow.X2, MapWindow.Y2, true);
}

void SetScreenViewPort() {
  graph::SetViewPort(0, 0, graph::GetMaxX(), graph::GetMaxY(), true);
}

bool HasWorld(const model::World& w) {
  return w.MapXSize > 0 && w.MapYSize > 0;
}

// The 48 records of a great hex, or null when its block does not hold them.
const model::HexFeld* GreatHexRecords(const model::World& w, int gx, int gy) {
  const model::CellAddress first = model::Address(w, gx, gy, 1);
  if (first.Karte > model::MaxMaps) return nullptr;
  const auto& cells = w.Map[first.Karte].Map;
  if (first.Start + size_t{model::SmallHexes} > cells.size()) return nullptr;
  return cells.data() + first.Start;
}

// Column step and row step of the map window's loops.
int ColumnStep(int hexSize) {
  return 6 * geometry::SmallWidth(hexSize);
}
int RowStep(int hexSize) {
  return (((3 * hexSize) >> 2) + 1) << 3;
}

// Where the 48 small hexes lie in their great hex at one size; a map is
// drawn at one size, so they are worked out again only when it changes.
// Each thread keeps its own.
struct SmallHexOffsets {
  int Size = -1;
  std::array<geometry::Point, model::SmallHexes> Of{};
  int Extent = 0;  // the largest of them either way
};

const SmallHexOffsets& OffsetsOf(int hexSize) {
  thread_local SmallHexOffsets offsets;
  if (offsets.Size != hexSize) {
    offsets.Extent = 0;
    for (int n = 1; n <= model::SmallHexes; ++n) {
      const geometry::Point o = geometry::SmallHexOffset(hexSize, n);
      offsets.Of[n - 1] = o;
      offsets.Extent = std::max({offsets.Extent, std::abs(o.X), std::abs(o.Y)});
    }
    offsets.Size = hexSize;
  }
  return offsets;
}

}  // namespace

PictureSize WorldPictureSize(const model::World& w, int hexSize) {
  if (!HasWorld(w)) return {0, 0};
  return CellsPictureSize(w.MapXSize, w.MapYSize, hexSize);
}

PictureSize CellsPictureSize(int columns, int rows, int hexSize) {
  if (columns <= 0 || rows <= 0) return {0, 0};
  const int h = static_cast<uint8_t>(hexSize);
  const geometry::GreatHexMetrics g = geometry::GreatMetrics(h);
  // The outline of the last column reaches to its right vertex, and at an
  // odd small-hex width the right end of its widest row of small hexes one
  // pixel further.  The lowest great hex sits half a row lower in an odd
  // column, and at an odd size its bottom small hexes reach one pixel below
  // its outline.
  const int oddWidth = geometry::SmallWidth(h) % 2;
  const int lowest = (rows - 1) * g.HS1 + g.HS2 + (h >> 2) + (columns > 1 ? g.HS2 : 0);
  return {(columns - 1) * g.HS3 + 2 * g.HS5 + oddWidth + 1, lowest + g.HS2 + h % 2 + 1};
}

void DrawMapWindow(const model::World& w, int hexSize, int topX, int topY, HexLook look) {
  graph::SetLineStyle(graph::SolidLn, 0, graph::NormWidth);
  DrawMap(w, hexSize, topX, topY, look);
  DrawRaster(w, hexSize);
}

void DrawMap(const model::World& w, int hexSize, int topX, int topY, HexLook look) {
  const int s = ColumnStep(hexSize);
  const int t = RowStep(hexSize);
  SetWindowViewPort();
  graph::ClearViewPort();
  if (HasWorld(w) && s > 0 && t > 0) {
    // No map column or row is shown twice, however small the world.
    const int xm = std::min(MapWindowSize / s, w.MapXSize - 1);
    const int ym = std::min(MapWindowSize / t, w.MapYSize - 1);
    for (int c = 0; c <= xm; ++c) {
      const int f = geometry::ColumnShift(topX, c);
      for (int r = 0; r <= ym; ++r) {
        if (!geometry::CellInWindow(hexSize, c, r)) continue;
        InitGreatHex(w, hexSize, topX, topY, geometry::Wrap(c + topX, w.MapXSize),
                     geometry::Wrap(r + topY + f, w.MapYSize), look);
      }
    }
  }
  SetScreenViewPort();
}

void DrawRaster(const model::World& w, int hexSize) {
  const int s = ColumnStep(hexSize);
  const int t = RowStep(hexSize);
  SetWindowViewPort();
  if (s > 0 && t > 0) {
    const int xm = std::min(MapWindowSize / s + 1, static_cast<int>(w.MapXSize));
    const int ym = std::min(MapWindowSize / t + 1, static_cast<int>(w.MapYSize));
    for (int x = 1; x <= xm; ++x) {
      for (int y = 1; y <= ym; ++y) {
        if (geometry::CellInWindow(hexSize, x - 1, y - 1)) DrawGreatHex(hexSize, 1, 1, x, y);
      }
    }
  }
  SetScreenViewPort();
}

void InitGreatHex(const model::World& w, int hexSize, int topX, int topY, int hexX, int hexY,
                  HexLook look) {
  if (!HasWorld(w)) return;
  const int gx = geometry::Wrap(hexX, w.MapXSize), gy = geometry::Wrap(hexY, w.MapYSize);
  const model::HexFeld* records = GreatHexRecords(w, gx, gy);
  if (!records) return;
  const geometry::Point centre = geometry::GreatHexCentre(w, hexSize, topX, topY, gx, gy);
  const SmallHexOffsets& offsets = OffsetsOf(hexSize);
  DrawSmallHexes(w, hexSize, centre.X, centre.Y, offsets.Of, offsets.Extent, records, look);
}

void InitGreatHexRows(const model::World& w, int hexSize, int hexX, int hexY, HexLook look,
                      PictureRows rows) {
  if (!HasWorld(w)) return;
  const int gx = geometry::Wrap(hexX, w.MapXSize), gy = geometry::Wrap(hexY, w.MapYSize);
  const model::HexFeld* records = GreatHexRecords(w, gx, gy);
  if (!records) return;
  const geometry::Point centre = geometry::GreatHexCentre(w, hexSize, 1, 1, gx, gy);
  // Every small hex's centre lies within a great hex's height of the
  // great hex's centre.
  const int height = geometry::GreatMetrics(hexSize).HS1;
  if (centre.Y + height < rows.From || centre.Y - height >= rows.To) return;
  const SmallHexOffsets& offsets = OffsetsOf(hexSize);
  for (int n = 1; n <= model::SmallHexes; ++n) {
    const geometry::Point offset = offsets.Of[n - 1];
    const int y = centre.Y + offset.Y;
    if (y < rows.From || y >= rows.To) continue;
    DrawSmallHex(w, hexSize, centre.X + offset.X, y - rows.ShiftUp, records[n - 1], look);
  }
}

std::array<geometry::Point, 6> GreatHexCorners(int hexSize, int topX, int topY, int hexX,
                                               int hexY) {
  const geometry::GreatHexMetrics g = geometry::GreatMetrics(hexSize);
  const int d = hexX - topX;
  const int x = d * g.HS3 + g.HS5;
  const int y = (hexY - topY) * g.HS1 + g.HS2 + (hexSize >> 2) + ((d & 1) ? g.HS2 : 0);
  return {{{x - g.HS5, y},
           {x - g.HS4, y - g.HS2},
           {x + g.HS4, y - g.HS2},
           {x + g.HS5, y},
           {x + g.HS4, y + g.HS2},
           {x - g.HS4, y + g.HS2}}};
}

void DrawGreatHex(int hexSize, int topX, int topY, int hexX, int hexY, int shiftUp) {
  graph::SetColor(15);
  const std::array<geometry::Point, 6> c = GreatHexCorners(hexSize, topX, topY, hexX, hexY);
  const int x = (c[0].X + c[3].X) / 2, y = c[0].Y - shiftUp;
  const SmallHexStamps& stamps = StampsOf(hexSize, graph::GetLineThickness());
  if (!stamps.GreatOutline.Put(x, y, 15)) StrokeGreatHex(hexSize, x, y);
}

void DrawSingleHex(const model::World& w, int hexSize, int topX, int topY, int hexX, int hexY,
                   int hexNr, HexLook look) {
  // A number outside the great hex names no record of it.
  if (!HasWorld(w) || hexNr < 1 || hexNr > model::SmallHexes) return;
  const int gx = geometry::Wrap(hexX, w.MapXSize), gy = geometry::Wrap(hexY, w.MapYSize);
  const model::HexFeld* records = GreatHexRecords(w, gx, gy);
  if (!records) return;
  const geometry::Point centre = geometry::SmallHexCenter(w, hexSize, topX, topY, gx, gy, hexNr);
  const int x = centre.X, y = centre.Y;
  // Colour 3 is never drawn by a small hex: a border for blackening it.
  const SmallHexStamps& stamps = StampsOf(hexSize, graph::GetLineThickness());
  graph::SetColor(3);
  if (!stamps.Outline.Put(x, y, 3)) DrawHex(hexSize, x, y, 3);
  graph::SetFillColor(0);
  if (!stamps.Inside.Fill(x, y, 3)) graph::FloodFill(x, y, 3);
  DrawSmallHex(w, hexSize, x, y, records[hexNr - 1], look);
}

}  // namespace render
