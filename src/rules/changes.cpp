#include "rules/changes.h"

namespace rules {

ShownContents ContentsAt(const model::World& playerMap, model::HexRef at) {
  const model::HexFeld& h = model::Cell(playerMap, at.GX, at.GY, at.GH);
  ShownContents c{
      h.Terrain, model::MineCode(h.Orte), h.Waelle, h.Strassen, h.Fluesse, h.Besitzer, 0, {}};
  const uint16_t place = model::PlaceNumber(h.Orte);
  if (place >= 1 && place <= model::Places && playerMap.Orte[place].OrtType != 0) {
    c.PlaceKind = playerMap.Orte[place].OrtType;
    c.PlaceName = playerMap.Orte[place].Name;
  }
  return c;
}

MapChanges CompareMaps(const model::World* lastMap, const ASichtbarFeld& lastExplored,
                       const model::World& now, const ASichtbarFeld& explored,
                       const ASichtbarFeld& inSight) {
  MapChanges c;
  c.FirstMap = lastMap == nullptr;
  ForEachWorldHex(now.MapXSize, now.MapYSize, [&](int gx, int gy, int gh, std::size_t n) {
    const model::HexRef at{static_cast<uint8_t>(gx), static_cast<uint8_t>(gy),
                           static_cast<uint8_t>(gh)};
    if (TestVisib(explored, n) && !TestVisib(lastExplored, n)) {
      ++c.NewlyExplored;
      if (c.NewGreatHexes.empty() || c.NewGreatHexes.back() != std::pair{at.GX, at.GY})
        c.NewGreatHexes.emplace_back(at.GX, at.GY);
    }
    if (TestVisib(lastExplored, n) && !TestVisib(explored, n)) c.Forgotten.push_back(at);
    if (!lastMap || !TestVisib(inSight, n)) return;
    const ShownContents after = ContentsAt(now, at);
    const bool shownBefore = TestVisib(lastExplored, n) &&
                             model::Cell(*lastMap, gx, gy, gh).Terrain != model::Unexplored;
    const ShownContents before = shownBefore ? ContentsAt(*lastMap, at) : ShownContents{};
    if (shownBefore && before != after) c.Hexes.push_back({at, before, after});
    if (before.PlaceKind == 0 && after.PlaceKind != 0)
      c.Places.push_back({PlaceEvent::Appeared, at, before, after});
    else if (before.PlaceKind != 0 && after.PlaceKind == 0)
      c.Places.push_back({PlaceEvent::Vanished, at, before, after});
    else if (before.PlaceKind != 0) {
      if (before.PlaceKind != after.PlaceKind)
        c.Places.push_back({PlaceEvent::KindChanged, at, before, after});
      if (before.PlaceName != after.PlaceName)
        c.Places.push_back({PlaceEvent::Renamed, at, before, after});
      if (before.Owner != after.Owner)
        c.Places.push_back({PlaceEvent::ChangedHands, at, before, after});
    }
  });
  return c;
}

std::vector<std::pair<uint8_t, uint8_t>> GreatHexesOf(const std::vector<model::HexRef>& hexes) {
  std::vector<std::pair<uint8_t, uint8_t>> out;
  for (model::HexRef at : hexes)
    if (out.empty() || out.back() != std::pair{at.GX, at.GY}) out.emplace_back(at.GX, at.GY);
  return out;
}

std::vector<model::HexRef> WentOutOfSight(const Ledger& last, const ASichtbarFeld& explored,
                                          const ASichtbarFeld& inSight) {
  std::vector<model::HexRef> out;
  if (last.Turn == 0) return out;
  ForEachWorldHex(last.MapXSize, last.MapYSize, [&](int gx, int gy, int gh, std::size_t n) {
    if (last.LastSeen[n] == last.Turn && TestVisib(explored, n) && !TestVisib(inSight, n))
      out.push_back({static_cast<uint8_t>(gx), static_cast<uint8_t>(gy), static_cast<uint8_t>(gh)});
  });
  return out;
}

}  // namespace rules
