#include "render/small_hex.h"

#include <array>
#include <bit>
#include <optional>

#include "geometry/hex_layout.h"
#include "graph/graph.h"
#include "model/terrain_catalogue.h"
#include "render/hex_outline.h"
#include "render/small_hex_stamps.h"
#include "render/small_hex_strokes.h"
#include "render/small_metrics.h"
#include "render/terrain_looks.h"

namespace render {

namespace {

constexpr int White = 15;

// The current line thickness's stamps of size h.
const SmallHexStamps& Stamps(int h) {
  return StampsOf(h, graph::GetLineThickness());
}

// Each part is copied from its stamp where the stamp fits the clip area, and
// drawn line by line where it does not.
void Outline(int h, int x, int y, int color, const SmallHexStamps& stamps,
             const graph::StampSpot& spot) {
  graph::SetColor(color);
  if (!stamps.Outline.Put(spot, color)) DrawHex(h, x, y, color);
}

// The outline and a terrain without a band copied at once, in their
// colours, where the steps one by one would copy their stamps: the hex
// fits, and the fill would not stop at a pixel of its border colour.
// The colours the steps leave in force afterwards.
struct Colours {
  int Color, Fill;
};
bool PutTerrain(int h, uint8_t code, const SmallHexStamps& stamps, const graph::StampSpot& spot,
                Colours& left) {
  const TerrainLook& look = Looks[code & ~model::WasteMark];
  const graph::Stamp& whole = stamps.Terrains[code & ~model::WasteMark];
  if (!whole.Usable()) return false;
  const bool ringed = look.Drawing == TerrainLook::Rings && h / 6 > 0;
  const int border = ringed ? look.Ring : White;
  if (!whole.PutColours(spot, border)) return false;
  left = {border, look.Fill};
  return true;
}

bool StampTerrain(int h, uint8_t code, const SmallHexStamps& stamps, const graph::StampSpot& spot) {
  Colours left;
  if (!graph::SolidFill() || !PutTerrain(h, code, stamps, spot, left)) return false;
  graph::SetColor(left.Color);
  graph::SetFillColor(left.Fill);
  return true;
}

// A small hex that shows nothing but its terrain.
bool TerrainOnly(const model::HexFeld& t) {
  return (t.Terrain & model::WasteMark) == 0 && t.Besitzer != model::HiddenMark && t.Orte == 0 &&
         ((t.Fluesse | t.Waelle | t.Strassen) & 0x3F) == 0;
}

void DrawTerrain(int h, int x, int y, uint8_t code, const SmallHexStamps& stamps,
                 const graph::StampSpot& spot) {
  // The waste-land mark plays no part in the colours.
  const TerrainLook& look = Looks[code & ~model::WasteMark];
  if (look.Drawing == TerrainLook::None) return;
  int border = White;
  // Without a ring the white outline is the innermost one.
  if (look.Drawing == TerrainLook::Rings && h / 6 > 0) {
    graph::SetColor(look.Ring);
    if (!stamps.Rings.Put(spot, look.Ring)) StrokeRings(h, x, y);
    border = look.Ring;
  }
  graph::SetFillColor(look.Fill);
  const graph::Stamp& inside = border == White ? stamps.Inside : stamps.InsideRings;
  if (!inside.Fill(x, y, border)) graph::FloodFill(x, y, border);
  if (look.Band < 0) return;
  const geometry::SmallHexMetrics& m = MetricsOf(h);
  const int s = h >> 3;
  graph::SetColor(look.Band);
  for (int i = 0; i <= 2 * s; ++i) graph::Line(x - m.HS2, y - s + i, x - m.HS2 + m.HS1, y - s + i);
  if (look.Speckles && h / 6 > 0) {
    for (int k = 0; k < m.HS1; ++k) {
      const int r1 = static_cast<int>(graph::DrawingRandom(static_cast<uint32_t>(m.HS1 + 1)));
      const int r2 = static_cast<int>(graph::DrawingRandom(static_cast<uint32_t>(2 * s + 1)));
      graph::PutPixel(x - m.HS2 + r1, y - s + r2, 10);
    }
  }
}

void DrawWasteMark(int h, int x, int y, const SmallHexStamps& stamps,
                   const graph::StampSpot& spot) {
  graph::SetColor(0);
  if (!stamps.WasteMark.Put(spot, 0)) StrokeWasteMark(h, x, y);
}

void DrawHiddenMark(int h, int x, int y, const graph::StampSpot& spot) {
  graph::SetLineStyle(graph::SolidLn, 0, graph::NormWidth);
  graph::SetColor(7);
  if (!Stamps(h).Hatching.Put(spot, 7)) StrokeHatching(h, x, y);
}

void DrawPlace(int kind, int h, int x, int y, const SmallHexStamps& stamps,
               const graph::StampSpot& spot) {
  graph::SetColor(4);
  graph::SetFillColor(4);
  if (kind < model::Burg || kind > model::Ruine) return;
  if (!stamps.Places[kind - 1].Put(spot, 4)) StrokePlace(kind, h, x, y);
  if (const std::optional<geometry::Point> seed = PlaceFillSeed(kind, h)) {
    const int sx = x + seed->X, sy = y + seed->Y;
    if (!stamps.PlaceFills[kind - 1].Fill(sx, sy, 4)) graph::FloodFill(sx, sy, 4);
  }
}

void DrawMine(int code, int h, int x, int y) {
  const int a = h / 6;
  const int mx = x - a, my = y - a;
  const bool thick = h > 30;
  graph::SetColor(0);
  graph::SetFillColor(0);
  if (thick) graph::SetLineStyle(graph::SolidLn, 0, graph::ThickWidth);
  if (!Stamps(h).Spokes.Put(mx, my, 0)) StrokeSpokes(h, mx, my);
  const int color = MineColor(code);
  graph::SetColor(color);
  graph::SetFillColor(color);
  if (thick) {
    graph::Bar(mx - 1, my - 1, mx + 1, my + 1);
  } else {
    graph::PutPixel(mx, my, color);
  }
  graph::SetLineStyle(graph::SolidLn, 0, graph::NormWidth);
}

// The sides 0..5 in the set, lowest first; most small hexes have none.
template <typename Draw>
void ForEachSide(uint8_t sides, Draw draw) {
  for (unsigned rest = sides & 0x3Fu; rest != 0; rest &= rest - 1) draw(std::countr_zero(rest));
}

// A band along the inside of each side in the set: side k of the hexagons of
// the band's sizes.
void DrawSideBands(uint8_t sides, int h, int x, int y, int color, bool rivers,
                   const graph::StampSpot& spot) {
  if ((sides & 0x3F) == 0) return;
  const SmallHexStamps& stamps = Stamps(h);
  const BandSizes band = rivers ? RiverBand(h) : WallBand(h);
  graph::SetColor(color);
  ForEachSide(sides, [&](int k) {
    const graph::Stamp& stamp = rivers ? stamps.Rivers[k] : stamps.Walls[k];
    if (!stamp.Put(spot, color)) StrokeBand(band.From, band.To, x, y, k);
  });
}

void DrawRoads(uint8_t sides, int h, int x, int y, const graph::StampSpot& spot) {
  if ((sides & 0x3F) == 0) return;
  // Above 3 the library keeps the style in force: roads at the two largest
  // sizes come out thin.
  graph::SetLineStyle(graph::SolidLn, 0, h / 10 + 1);
  graph::SetColor(0);
  const SmallHexStamps& stamps = Stamps(h);
  ForEachSide(sides, [&](int k) {
    if (!stamps.Roads[k].Put(spot, 0)) StrokeRoad(h, x, y, k);
  });
  graph::SetLineStyle(graph::SolidLn, 0, graph::NormWidth);
}

void DrawOwner(char owner, int h, int x, int y) {
  if (h < 30) {
    graph::SetTextStyle(graph::SmallFont, graph::HorizDir, h / 6);
  } else {
    graph::SetTextStyle(graph::TriplexFont, graph::HorizDir, 1);
  }
  graph::SetColor(1);
  graph::OutCharXY(x, y, owner);
}

}  // namespace

int PlaceKind(const model::World& w, const model::HexFeld& t) {
  // The samples carry the kind in the word itself.
  if (model::IsSampleCode(t.Terrain)) return t.Orte;
  const uint16_t number = model::PlaceNumber(t.Orte);
  if (number == 0 || number > model::Places) return 0;
  return w.Orte[number].OrtType;
}

int MineColor(int code) {
  constexpr std::array<uint8_t, 7> colors{0, 10, 14, 7, 8, 6, 0};
  return code >= 1 && code <= 6 ? colors[code] : 0;
}

namespace {

// A small hex with the stamps of the line thickness in force, at a spot
// tested for them.
// Unless `stamped` says the terrain's stamp was tried already and did not
// fit, it is tried first.
void DrawWith(const model::World& w, int h, int x, int y, const model::HexFeld& terrain,
              HexLook look, const SmallHexStamps& stamps, const graph::StampSpot& spot,
              bool stamped = false) {
  if (stamped || !StampTerrain(h, terrain.Terrain, stamps, spot)) {
    Outline(h, x, y, White, stamps, spot);
    DrawTerrain(h, x, y, terrain.Terrain, stamps, spot);
  }
  // Most small hexes show nothing more than their terrain.
  if (TerrainOnly(terrain)) {
    if (look.Reichskennungen) DrawOwner(terrain.Besitzer, h, x, y);
    return;
  }
  if (terrain.Terrain & model::WasteMark) DrawWasteMark(h, x, y, stamps, spot);
  if (terrain.Besitzer == model::HiddenMark) {
    DrawHiddenMark(h, x, y, spot);
    return;
  }
  if (terrain.Orte != 0) DrawPlace(PlaceKind(w, terrain), h, x, y, stamps, spot);
  if (model::HasMine(terrain.Orte)) DrawMine(model::MineCode(terrain.Orte), h, x, y);
  DrawSideBands(terrain.Fluesse, h, x, y, 1, true, spot);
  DrawSideBands(terrain.Waelle, h, x, y, 4, false, spot);
  DrawRoads(terrain.Strassen, h, x, y, spot);
  if (look.Reichskennungen) DrawOwner(terrain.Besitzer, h, x, y);
}

}  // namespace

void DrawSmallHex(const model::World& w, int hexSize, int x, int y, const model::HexFeld& terrain,
                  HexLook look) {
  // Every part of a small hex but the mine lies within its stamps' reach of
  // its centre: one test against the clip area serves them all.
  DrawWith(w, hexSize, x, y, terrain, look, Stamps(hexSize),
           graph::StampSpot(x, y, StampReach(hexSize)));
}

void DrawSmallHexes(const model::World& w, int hexSize, int x, int y,
                    const std::array<geometry::Point, model::SmallHexes>& offsets, int extent,
                    const model::HexFeld* records, HexLook look) {
  const int reach = StampReach(hexSize);
  const graph::StampSpot all(x, y, extent + reach);
  // Only the parts beyond the terrain change the library's state: a mine,
  // a road or a hidden mark leaves the thin line in force, which may not be
  // the one the first small hex was drawn in.  A run of small hexes that
  // show only their terrain sets the colours the last of them leaves.
  const SmallHexStamps* stamps = &StampsOf(hexSize, graph::GetLineThickness());
  bool solid = graph::SolidFill();
  Colours left{-1, 0};
  auto leave = [&left] {
    if (left.Color < 0) return;
    graph::SetColor(left.Color);
    graph::SetFillColor(left.Fill);
    left.Color = -1;
  };
  for (int n = 0; n < model::SmallHexes; ++n) {
    const geometry::Point o = offsets[n];
    const graph::StampSpot spot = all.Near(o.X, o.Y, reach);
    const model::HexFeld& t = records[n];
    const bool tried = solid && !look.Reichskennungen && TerrainOnly(t);
    if (tried && PutTerrain(hexSize, t.Terrain, *stamps, spot, left)) continue;
    leave();
    DrawWith(w, hexSize, x + o.X, y + o.Y, t, look, *stamps, spot, tried);
    stamps = &StampsOf(hexSize, graph::GetLineThickness());
    solid = graph::SolidFill();
  }
  leave();
}

}  // namespace render
