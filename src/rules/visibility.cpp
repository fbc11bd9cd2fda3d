/*
 * Builds and updates the map one empire's player sees. BuildWorkingMap sets the full map aside in
 * OrigMap and fills the world's blocks from the visibility bits; revealing and concealing then
 * change bit and record together, always copying from OrigMap. ReturnFullMap ends this state by
 * moving the full map back.
 */
#include "rules/visibility.h"

#include <utility>

#include "geometry/hex_neighbours.h"
#include "rules/undo.h"

namespace rules {

namespace {

constexpr int MaxEbene = 2;

std::size_t BitOf(const PlayerMapState& s, int karte, int feld) {
  const model::CellPosition p = model::Position(s.Map, karte, feld);
  return VisibBit(s.Map.MapXSize, p.GX, p.GY, p.GH);
}

}  // namespace

bool HexVisible(const PlayerMapState& s, int karte, int feld) {
  return TestVisib(s.VisibMap, BitOf(s, karte, feld));
}

// Must run once per state: a second call would take the working map for the full one and lose what
// is hidden.
void BuildWorkingMap(PlayerMapState& s) {
  for (int cx = 0; cx <= model::MaxMaps; ++cx) {
    s.OrigMap[cx] = std::move(s.Map.Map[cx]);
    model::CourierKarte& block = s.Map.Map[cx];
    const model::CourierKarte& orig = s.OrigMap[cx];
    block = model::CourierKarte{orig.XSize, orig.YSize, {}};
    block.Map.resize(orig.Map.size());
  }
  ForEachSmallHex(s.OrigMap, s.Map.MapXSize, [&](int cx, int feld, std::size_t bit) {
    const model::HexFeld& orig = s.OrigMap[cx].Map[feld];
    s.Map.Map[cx].Map[feld] = TestVisib(s.VisibMap, bit) ? ShownHex(orig) : HiddenHex(orig.Terrain);
  });
}

void RevealHex(PlayerMapState& s, int karte, int feld) {
  SetVisib(s.VisibMap, BitOf(s, karte, feld));
  s.Map.Map[karte].Map[feld] = ShownHex(s.OrigMap[karte].Map[feld]);
}

void ConcealHex(PlayerMapState& s, int karte, int feld) {
  ClearVisib(s.VisibMap, BitOf(s, karte, feld));
  s.Map.Map[karte].Map[feld] = HiddenHex(s.OrigMap[karte].Map[feld].Terrain);
}

void ToggleHex(PlayerMapState& s, int gx, int gy, int gh, Journal* journal) {
  // The journal holds the map record but not the visibility bit, so after an undo or redo
  // MatchVisibility has to be called for the small hexes put back.
  if (journal) journal->NoteCell(s.Map, {uint8_t(gx), uint8_t(gy), uint8_t(gh)});
  const model::CellAddress a = model::Address(s.Map, gx, gy, gh);
  if (HexVisible(s, a.Karte, a.Start))
    ConcealHex(s, a.Karte, a.Start);
  else
    RevealHex(s, a.Karte, a.Start);
}

void MatchVisibility(PlayerMapState& s, int gx, int gy, int gh) {
  const model::CellAddress a = model::Address(s.Map, gx, gy, gh);
  PutVisib(s.VisibMap, BitOf(s, a.Karte, a.Start),
           s.Map.Map[a.Karte].Map[a.Start].Besitzer != model::HiddenMark);
}

void ReturnFullMap(PlayerMapState& s) {
  // The blocks of OrigMap are moved out, so no small hex may be revealed or concealed afterwards.
  for (int cx = 0; cx <= model::MaxMaps; ++cx) s.Map.Map[cx] = std::move(s.OrigMap[cx]);
}

// No visited set: revealing twice is harmless, and one start point makes at
// most 1 + 6 + 36 calls.
void MakeVisible(PlayerMapState& s, int karte, int feld, int ebene) {
  const model::CellPosition p = model::Position(s.Map, karte, feld);
  RevealHex(s, karte, feld);
  if (ebene >= MaxEbene) return;
  for (int dir = 0; dir < 6; ++dir) {
    uint8_t dx, dy, dh;
    geometry::GetNextHex(s.Map, p.GX, p.GY, p.GH, dir, dx, dy, dh);
    const model::CellAddress d = model::Address(s.Map, dx, dy, dh);
    // The owner is read from the working map, where a concealed small hex of the empire carries
    // the hidden mark. Such a one is not passed over but merely revealed early.
    if (s.Map.Map[d.Karte].Map[d.Start].Besitzer != s.Kennung)
      MakeVisible(s, d.Karte, d.Start, ebene + 1);
  }
}

void PropagateVisibility(PlayerMapState& s) {
  for (int cx = 0; cx <= model::MaxMaps; ++cx) {
    // Start points come from the full map, so the empire's own small hexes count even while
    // concealed, and reveals made during the loop do not alter the search.
    const std::vector<model::HexFeld>& orig = s.OrigMap[cx].Map;
    for (std::size_t count = 0; count < orig.size(); ++count)
      if (orig[count].Besitzer == s.Kennung) MakeVisible(s, cx, static_cast<int>(count), 0);
  }
}

// The state refers to w and does not copy it, so w must outlive it. The working map has to be
// built first, because propagation reads OrigMap.
PlayerMapState StartPlayerMap(model::World& w, ASichtbarFeld visibMap, char kennung) {
  PlayerMapState s{w, {}, std::move(visibMap), kennung};
  BuildWorkingMap(s);
  PropagateVisibility(s);
  return s;
}

}  // namespace rules
