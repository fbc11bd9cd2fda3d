/*
 * Works out what a player's new map tells him against his last one. CompareMaps walks the world
 * once, reads both maps through ContentsAt and sorts the differences into exploration, place
 * events and changed small hexes; PairMovedPlaces then folds matching vanishings and appearances
 * into moves. LostHoldings adds to the same MapChanges and is the one step here that looks at the
 * full map. Maps and visibility fields are read at the same position and index n, so those of one
 * call must belong to worlds of one size.
 */
#include "rules/changes.h"

#include <utility>

namespace rules {

ShownContents ContentsAt(const model::World& playerMap, model::HexRef at) {
  const model::HexFeld& h = model::Cell(playerMap, at.GX, at.GY, at.GH);
  ShownContents c{
      h.Terrain, model::MineCode(h.Orte), h.Waelle, h.Strassen, h.Fluesse, h.Besitzer, 0, {}};
  const uint16_t place = model::PlaceNumber(h.Orte);
  // A number out of range, or one whose record has OrtType 0, counts as no place: PlaceKind stays
  // 0 and the name empty.
  if (place >= 1 && place <= model::Places && playerMap.Orte[place].OrtType != 0) {
    c.PlaceKind = playerMap.Orte[place].OrtType;
    c.PlaceName = playerMap.Orte[place].Name;
  }
  return c;
}

namespace {

uint16_t PlaceNumberAt(const model::World& w, model::HexRef at) {
  return model::PlaceNumber(model::Cell(w, at.GX, at.GY, at.GH).Orte);
}

// Each place gone from one small hex and appearing on another with the same
// number and name becomes one move, told where it stands now.
void PairMovedPlaces(const model::World& lastMap, const model::World& now,
                     std::vector<PlaceChange>& places) {
  std::vector<bool> dropped(places.size(), false);
  for (PlaceChange& arrived : places) {
    if (arrived.Event != PlaceEvent::Appeared) continue;
    const uint16_t number = PlaceNumberAt(now, arrived.At);
    for (std::size_t i = 0; i < places.size(); ++i) {
      const PlaceChange& left = places[i];
      // Each number is read from the map on which the place stood, the vanished one from lastMap
      // and the arrived one from now. The dropped flag keeps one vanishing from serving two
      // arrivals.
      if (left.Event != PlaceEvent::Vanished || dropped[i] ||
          PlaceNumberAt(lastMap, left.At) != number ||
          left.Before.PlaceName != arrived.After.PlaceName)
        continue;
      dropped[i] = true;
      arrived.Event = PlaceEvent::Moved;
      arrived.From = left.At;
      // After still holds the contents at the new small hex, so the move tells both ends.
      arrived.Before = left.Before;
      break;
    }
  }
  std::size_t kept = 0;
  for (std::size_t i = 0; i < places.size(); ++i)
    if (!dropped[i]) {
      // Closes the gaps in order; without the test an element could be moved onto itself, which
      // may lose its strings.
      if (kept != i) places[kept] = std::move(places[i]);
      ++kept;
    }
  places.resize(kept);
}

}  // namespace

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
      // Looking at the last entry is enough because the small hexes of one great hex come one
      // after another.
      if (c.NewGreatHexes.empty() || c.NewGreatHexes.back() != std::pair{at.GX, at.GY})
        c.NewGreatHexes.emplace_back(at.GX, at.GY);
    }
    if (TestVisib(lastExplored, n) && !TestVisib(explored, n)) c.Forgotten.push_back(at);
    // Without a last map only the exploration figures are filled. Out of sight nothing is compared
    // either, since the map there need not show the present.
    if (!lastMap || !TestVisib(inSight, n)) return;
    const ShownContents after = ContentsAt(now, at);
    // Where the last map showed nothing, before stays empty: a place there counts as Appeared, but
    // the small hex is not listed as changed.
    const bool shownBefore = TestVisib(lastExplored, n) &&
                             model::Cell(*lastMap, gx, gy, gh).Terrain != model::Unexplored;
    const ShownContents before = shownBefore ? ContentsAt(*lastMap, at) : ShownContents{};
    const std::size_t events = c.Places.size();
    if (before.PlaceKind == 0 && after.PlaceKind != 0)
      c.Places.push_back({PlaceEvent::Appeared, at, before, after});
    else if (before.PlaceKind != 0 && after.PlaceKind == 0)
      c.Places.push_back({PlaceEvent::Vanished, at, before, after});
    else if (before.PlaceKind != 0) {
      // One place can give up to three events here, with ChangedHands last; the check of the last
      // event below relies on that order.
      if (before.PlaceKind != after.PlaceKind)
        c.Places.push_back({PlaceEvent::KindChanged, at, before, after});
      if (before.PlaceName != after.PlaceName)
        c.Places.push_back({PlaceEvent::Renamed, at, before, after});
      if (before.Owner != after.Owner)
        c.Places.push_back({PlaceEvent::ChangedHands, at, before, after});
    }
    // What a place event told is not told again as a changed small hex.
    ShownContents rest = before;
    // Kind and name are levelled after any place event, the owner only after ChangedHands. A town
    // that merely changed hands thus leaves rest equal to after, while a new road beside it still
    // lists the small hex.
    if (c.Places.size() > events) {
      rest.PlaceKind = after.PlaceKind;
      rest.PlaceName = after.PlaceName;
      if (c.Places.back().Event == PlaceEvent::ChangedHands) rest.Owner = after.Owner;
    }
    if (shownBefore && rest != after) c.Hexes.push_back({at, before, after});
  });
  // Pairing waits for the whole list, as the walk may meet the arrival before the vanishing.
  if (lastMap) PairMovedPlaces(*lastMap, now, c.Places);
  return c;
}

void LostHoldings(MapChanges& c, const model::World& lastMap, const ASichtbarFeld& lastExplored,
                  const model::World& full, const ASichtbarFeld& explored,
                  const ASichtbarFeld& inSight, char player) {
  ForEachWorldHex(full.MapXSize, full.MapYSize, [&](int gx, int gy, int gh, std::size_t n) {
    // A small hex taken out of the explored set is passed over here; CompareMaps lists it as
    // Forgotten.
    if (!TestVisib(lastExplored, n) || !TestVisib(explored, n) || TestVisib(inSight, n)) return;
    if (model::Cell(lastMap, gx, gy, gh).Besitzer != player ||
        model::Cell(full, gx, gy, gh).Besitzer == player)
      return;
    const model::HexRef at{static_cast<uint8_t>(gx), static_cast<uint8_t>(gy),
                           static_cast<uint8_t>(gh)};
    const ShownContents before = ContentsAt(lastMap, at);
    // Who holds it now is out of his sight: nothing of it is told.
    if (before.PlaceKind != 0)
      c.Places.push_back({PlaceEvent::Lost, at, before, {}});
    else
      c.LostLand.push_back(at);
  });
}

// Only the last entry is compared, so the input must be grouped by great hex: 1/1:3, 1/1:9, 2/1:4
// give 1/1 and 2/1, but a later 1/1 would be listed again.
std::vector<std::pair<uint8_t, uint8_t>> GreatHexesOf(const std::vector<model::HexRef>& hexes) {
  std::vector<std::pair<uint8_t, uint8_t>> out;
  for (model::HexRef at : hexes)
    if (out.empty() || out.back() != std::pair{at.GX, at.GY}) out.emplace_back(at.GX, at.GY);
  return out;
}

std::vector<model::HexRef> WentOutOfSight(const Ledger& last, const ASichtbarFeld& explored,
                                          const ASichtbarFeld& inSight) {
  std::vector<model::HexRef> out;
  // With turn 0, small hexes whose LastSeen is 0 would pass the equality below as seen.
  if (last.Turn == 0) return out;
  ForEachWorldHex(last.MapXSize, last.MapYSize, [&](int gx, int gy, int gh, std::size_t n) {
    // In a ledger of turn 7, LastSeen 7 means seen that turn. ShareMaps copies the sharer's turn
    // into LastSeen, so FromAlly has to rule those small hexes out.
    if (last.LastSeen[n] == last.Turn && !TestVisib(last.FromAlly, n) && TestVisib(explored, n) &&
        !TestVisib(inSight, n))
      out.push_back({static_cast<uint8_t>(gx), static_cast<uint8_t>(gy), static_cast<uint8_t>(gh)});
  });
  return out;
}

}  // namespace rules
