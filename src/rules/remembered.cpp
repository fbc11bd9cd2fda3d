#include "rules/remembered.h"

#include <array>
#include <bitset>

namespace rules {

namespace {

bool Bit(const ASichtbarFeld& v, std::size_t n) {
  return (v[n / 8] >> (n % 8)) & 1;
}

// The place a record names, or 0 when it names no record in use.
int PlaceOf(const model::World& w, const model::HexFeld& h) {
  const int p = model::PlaceNumber(h.Orte);
  return p >= 1 && p <= model::Places && w.Orte[p].OrtType != 0 ? p : 0;
}

}  // namespace

std::vector<model::HexRef> RememberHexes(model::World& playerMap, const model::World& lastMap,
                                         const ASichtbarFeld& explored,
                                         const ASichtbarFeld& inSight) {
  std::vector<model::HexRef> remembered;
  std::bitset<model::Places + 1> present, lastNumbers;
  for (int gy = 1; gy <= playerMap.MapYSize; ++gy)
    for (int gx = 1; gx <= playerMap.MapXSize; ++gx)
      for (int gh = 1; gh <= model::SmallHexes; ++gh) {
        const std::size_t n = VisibBit(playerMap.MapXSize, gx, gy, gh);
        const model::HexFeld& last = model::Cell(lastMap, gx, gy, gh);
        if (Bit(explored, n) && !Bit(inSight, n) && last.Terrain != model::Unexplored) {
          remembered.push_back(
              {static_cast<uint8_t>(gx), static_cast<uint8_t>(gy), static_cast<uint8_t>(gh)});
          lastNumbers.set(static_cast<std::size_t>(PlaceOf(lastMap, last)));
        } else {
          present.set(
              static_cast<std::size_t>(PlaceOf(playerMap, model::Cell(playerMap, gx, gy, gh))));
        }
      }
  // A remembered place keeps its number where it can; the others take the
  // lowest numbers that nothing shown uses.
  std::array<int, model::Places + 1> number{};
  std::bitset<model::Places + 1> taken = present | lastNumbers;
  int free = 1;
  for (int p = 1; p <= model::Places; ++p) {
    if (!lastNumbers.test(p)) continue;
    if (!present.test(p)) {
      number[p] = p;
      continue;
    }
    while (free <= model::Places && taken.test(free)) ++free;
    if (free <= model::Places) {
      number[p] = free;
      taken.set(free);
    }
  }
  std::array<model::Ort, model::Places + 1> table{};
  for (int p = 1; p <= model::Places; ++p)
    if (present.test(p)) table[p] = playerMap.Orte[p];
  for (model::HexRef at : remembered) {
    model::HexFeld h = model::Cell(lastMap, at.GX, at.GY, at.GH);
    const int p = PlaceOf(lastMap, h);
    h.Orte = model::WithPlace(h.Orte, p ? number[p] : 0);
    h.Besitzer = PlayerOwner(h.Besitzer);
    if (p && number[p]) {
      table[number[p]] = lastMap.Orte[p];
      table[number[p]].Besitzer = PlayerOwner(lastMap.Orte[p].Besitzer);
    }
    model::Cell(playerMap, at.GX, at.GY, at.GH) = h;
  }
  for (int p = 1; p <= model::Places; ++p) playerMap.Orte[p] = table[p];
  return remembered;
}

}  // namespace rules
