/*
 * Picks the explored small hexes out of sight that last turn's map showed, either to keep showing
 * them as they were or to stop doing so. RememberHexes hands its list to ShowFrom, which rewrites
 * the player map; DropMemory touches only the ledger and leaves the maps alone.
 */
#include "rules/remembered.h"

#include "rules/shown_from.h"

namespace rules {

std::vector<model::HexRef> RememberHexes(model::World& playerMap, const model::World& lastMap,
                                         const ASichtbarFeld& explored,
                                         const ASichtbarFeld& inSight, const model::World& full,
                                         char player) {
  std::vector<model::HexRef> remembered;
  ForEachWorldHex(
      playerMap.MapXSize, playerMap.MapYSize, [&](int gx, int gy, int gh, std::size_t n) {
        if (TestVisib(explored, n) && !TestVisib(inSight, n) &&
            model::Cell(lastMap, gx, gy, gh).Terrain != model::Unexplored)
          remembered.push_back(
              {static_cast<uint8_t>(gx), static_cast<uint8_t>(gy), static_cast<uint8_t>(gh)});
      });
  // An empty list leaves the player map as it is, since ShowFrom then returns at once.
  ShowFrom(playerMap, lastMap, remembered, full, player);
  return remembered;
}

std::vector<model::HexRef> DropMemory(Ledger& seen, const model::World& lastMap,
                                      const ASichtbarFeld& lastExplored,
                                      const ASichtbarFeld& explored, const ASichtbarFeld& inSight) {
  std::vector<model::HexRef> dropped;
  ForEachWorldHex(lastMap.MapXSize, lastMap.MapYSize, [&](int gx, int gy, int gh, std::size_t n) {
    // These tests reject: what passes is explored, out of sight, and was explored and shown last
    // turn.
    if (!TestVisib(explored, n) || TestVisib(inSight, n) || !TestVisib(lastExplored, n) ||
        model::Cell(lastMap, gx, gy, gh).Terrain == model::Unexplored)
      return;
    // The same index n serves the bitmaps and LastSeen.
    seen.LastSeen[n] = seen.Turn;
    ClearVisib(seen.FromAlly, n);
    dropped.push_back(
        {static_cast<uint8_t>(gx), static_cast<uint8_t>(gy), static_cast<uint8_t>(gh)});
  });
  return dropped;
}

}  // namespace rules
