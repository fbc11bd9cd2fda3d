#include "rules/alliance.h"

#include <tuple>
#include <utility>

#include "rules/shown_from.h"

namespace rules {

namespace {

// Takes out of hexes (row by row) those of gone (row by row).
void Drop(std::vector<model::HexRef>& hexes, const std::vector<model::HexRef>& gone) {
  std::vector<model::HexRef> kept;
  std::size_t g = 0;
  auto before = [](model::HexRef x, model::HexRef y) {
    return std::tie(x.GY, x.GX, x.GH) < std::tie(y.GY, y.GX, y.GH);
  };
  for (model::HexRef h : hexes) {
    while (g < gone.size() && before(gone[g], h)) ++g;
    if (g < gone.size() && !before(h, gone[g])) continue;
    kept.push_back(h);
  }
  hexes = std::move(kept);
}

}  // namespace

void ShareMaps(std::vector<EmpireTurn>& turns, const std::vector<Share>& shares,
               const model::World& full) {
  if (shares.empty()) return;
  // Each sharer's own map, as it was before anything was shared with it.
  struct Own {
    model::World Map;
    ASichtbarFeld Explored;
    std::vector<uint16_t> LastSeen;
  };
  std::vector<Own> own(turns.size());
  for (std::size_t i = 0; i < turns.size(); ++i)
    for (const Share& share : shares)
      if (share.From == turns[i].Kennung) {
        own[i] = {turns[i].PlayerMap, turns[i].Visibility, turns[i].Seen.LastSeen};
        break;
      }
  auto find = [&](char kennung) -> int {
    for (std::size_t i = 0; i < turns.size(); ++i)
      if (turns[i].Kennung == kennung) return static_cast<int>(i);
    return -1;
  };
  // What an ally has shown each empire this turn: the first sharer's stays.
  std::vector<ASichtbarFeld> given(turns.size());
  for (std::size_t i = 0; i < turns.size(); ++i) given[i].assign(turns[i].InSight.size(), 0);
  for (const Share& share : shares) {
    const int from = find(share.From), to = find(share.To);
    if (from < 0 || to < 0 || from == to) continue;
    const Own& a = own[static_cast<std::size_t>(from)];
    EmpireTurn& b = turns[static_cast<std::size_t>(to)];
    AllyShare told{share.From, 0, {}};
    std::vector<model::HexRef> hexes;
    ForEachWorldHex(
        b.PlayerMap.MapXSize, b.PlayerMap.MapYSize, [&](int gx, int gy, int gh, std::size_t n) {
          // The ally's map replaces the player's memory unless he saw the
          // small hex later himself, or as late (what is in sight, seen
          // this turn); what is concealed from him stays unknown.
          if (!TestVisib(a.Explored, n) || TestVisib(b.Concealed, n) ||
              TestVisib(given[static_cast<std::size_t>(to)], n))
            return;
          if (TestVisib(b.Visibility, n) &&
              (b.Seen.LastSeen[n] > a.LastSeen[n] ||
               (b.Seen.LastSeen[n] == a.LastSeen[n] && !TestVisib(b.Seen.FromAlly, n))))
            return;
          hexes.push_back(
              {static_cast<uint8_t>(gx), static_cast<uint8_t>(gy), static_cast<uint8_t>(gh)});
          SetVisib(b.Visibility, n);
          SetVisib(given[static_cast<std::size_t>(to)], n);
          b.Seen.LastSeen[n] = a.LastSeen[n];
          SetVisib(b.Seen.FromAlly, n);
          if (b.Marks.empty()) b.Marks.assign(b.Seen.LastSeen.size(), model::AgeMark::None);
          b.Marks[n] = model::AgeMark::Ally;
        });
    told.GreatHexes = GreatHexesOf(hexes);
    Drop(b.Remembered, hexes);
    Drop(b.Changes.OutOfSight, hexes);
    ShowFrom(b.PlayerMap, a.Map, hexes, full, b.Kennung);
    told.SmallHexes = hexes.size();
    if (told.SmallHexes > 0) b.Changes.FromAllies.push_back(std::move(told));
  }
}

}  // namespace rules
