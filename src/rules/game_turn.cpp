/*
 * Builds one empire's turn from the full map, what the empire brings from last turn and the
 * sightings. The state s gathers what is explored, first from sight, then from last turn's
 * exploration, and concealing takes small hexes out again. The ledger, the player map and the
 * change list are made from the finished state, and remembering comes last. Figures keeps its
 * defaults here.
 */
#include "rules/game_turn.h"

#include <utility>

#include "rules/player_map_file.h"
#include "rules/remembered.h"

namespace rules {

namespace {

void Reveal(PlayerMapState& s, model::HexRef at) {
  const model::CellAddress a = model::Address(s.Map, at.GX, at.GY, at.GH);
  RevealHex(s, a.Karte, a.Start);
}

}  // namespace

EmpireTurn PlayEmpireTurn(const model::World& full, char kennung, const TurnRules& how,
                          EmpireHistory history, const std::vector<Sighting>& sightings) {
  const uint16_t turn = how.Turn;
  EmpireTurn result;
  result.Kennung = kennung;
  result.Turn = turn;
  model::World working = full;
  // What is in sight first (the propagation from nothing explored, then
  // the sightings), last turn's exploration revealed over it: revealing is
  // the same whatever the order, so the player map is the generator's.
  PlayerMapState s =
      StartPlayerMap(working, ASichtbarFeld(VisibSize(full.MapXSize, full.MapYSize), 0), kennung);
  for (const Sighting& g : sightings)
    if (g.Empire == kennung && !g.Conceal)
      for (model::HexRef at : HexesWithin(full, g.At, g.Radius)) Reveal(s, at);
  // Copied before last turn's exploration is revealed, or everything explored earlier would count
  // as in sight.
  result.InSight = s.VisibMap;
  ForEachWorldHex(full.MapXSize, full.MapYSize, [&](int gx, int gy, int gh, std::size_t n) {
    if (TestVisib(history.Explored, n))
      Reveal(s, {static_cast<uint8_t>(gx), static_cast<uint8_t>(gy), static_cast<uint8_t>(gh)});
  });
  // Concealing follows both rounds of revealing, which could otherwise bring the small hex back.
  // InSight is a separate copy and has to lose the bit as well.
  for (const Sighting& g : sightings)
    if (g.Empire == kennung && g.Conceal) {
      const model::CellAddress a = model::Address(s.Map, g.At.GX, g.At.GY, g.At.GH);
      ConcealHex(s, a.Karte, a.Start);
      ClearVisib(result.InSight, VisibBit(full.MapXSize, g.At.GX, g.At.GY, g.At.GH));
    }
  result.Visibility = s.VisibMap;
  result.Past = std::move(history.Past);
  result.Seen = NextLedger(history.Seen, turn, result.InSight, result.Visibility);

  result.PlayerMap = PlayerMapWorld(s);
  // The comparison comes before RememberHexes works on the player map.
  result.Changes = CompareMaps(history.LastMap ? &*history.LastMap : nullptr, history.Explored,
                               result.PlayerMap, result.Visibility, result.InSight);
  if (how.Remember) {
    if (history.LastMap)
      result.Remembered = RememberHexes(result.PlayerMap, *history.LastMap, result.Visibility,
                                        result.InSight, full, kennung);
    result.Changes.OutOfSight = WentOutOfSight(history.Seen, result.Visibility, result.InSight);
    if (!result.Remembered.empty()) {
      result.Marks.assign(history.Seen.LastSeen.size(), model::AgeMark::None);
      for (model::HexRef at : result.Remembered) {
        const std::size_t n = VisibBit(full.MapXSize, at.GX, at.GY, at.GH);
        // The age counts from last turn's ledger: a small hex last seen in turn 9 has age 3 in
        // turn 12.
        result.Marks[n] = model::AgeMarkOf(turn - history.Seen.LastSeen[n]);
      }
    }
  }
  return result;
}

}  // namespace rules
