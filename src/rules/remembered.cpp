#include "rules/remembered.h"

#include "rules/shown_from.h"

namespace rules {

std::vector<model::HexRef> RememberHexes(model::World& playerMap, const model::World& lastMap,
                                         const ASichtbarFeld& explored,
                                         const ASichtbarFeld& inSight, const model::World& full,
                                         char player) {
  auto bit = [](const ASichtbarFeld& v, std::size_t n) { return (v[n / 8] >> (n % 8)) & 1; };
  std::vector<model::HexRef> remembered;
  for (int gy = 1; gy <= playerMap.MapYSize; ++gy)
    for (int gx = 1; gx <= playerMap.MapXSize; ++gx)
      for (int gh = 1; gh <= model::SmallHexes; ++gh) {
        const std::size_t n = VisibBit(playerMap.MapXSize, gx, gy, gh);
        if (bit(explored, n) && !bit(inSight, n) &&
            model::Cell(lastMap, gx, gy, gh).Terrain != model::Unexplored)
          remembered.push_back(
              {static_cast<uint8_t>(gx), static_cast<uint8_t>(gy), static_cast<uint8_t>(gh)});
      }
  ShowFrom(playerMap, lastMap, remembered, full, player);
  return remembered;
}

}  // namespace rules
