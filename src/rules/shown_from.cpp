/*
 * Copies chosen small hexes from one player map into another and renumbers their places where
 * numbers clash. It first gathers the numbers still shown on small hexes that stay and the numbers
 * that come from source, then settles a number for each coming place. Last it writes the records
 * and replaces the whole table, so that a place no longer shown on the map loses its record.
 */
#include "rules/shown_from.h"

#include <array>
#include <bitset>

#include "rules/visibility.h"

namespace rules {

namespace {

// The place a record names, or 0 when it names no record in use.
int PlaceOf(const model::World& w, const model::HexFeld& h) {
  const int p = model::PlaceNumber(h.Orte);
  return p >= 1 && p <= model::Places && w.Orte[p].OrtType != 0 ? p : 0;
}

}  // namespace

void ShowFrom(model::World& playerMap, const model::World& source,
              const std::vector<model::HexRef>& at, const model::World& full, char player) {
  if (at.empty()) return;
  std::vector<bool> replaced(VisibSize(playerMap.MapXSize, playerMap.MapYSize) * 8, false);
  std::bitset<model::Places + 1> present, coming;
  for (model::HexRef h : at) {
    replaced[VisibBit(playerMap.MapXSize, h.GX, h.GY, h.GH)] = true;
    // Without a place this sets bit 0, which the loops from 1 on pass over.
    coming.set(static_cast<std::size_t>(PlaceOf(source, model::Cell(source, h.GX, h.GY, h.GH))));
  }
  ForEachWorldHex(
      playerMap.MapXSize, playerMap.MapYSize, [&](int gx, int gy, int gh, std::size_t n) {
        if (!replaced[n])
          present.set(
              static_cast<std::size_t>(PlaceOf(playerMap, model::Cell(playerMap, gx, gy, gh))));
      });
  std::array<int, model::Places + 1> number{};
  // Coming numbers count as taken from the start, so that a renumbered place cannot get one that
  // another keeps. If 3 stays elsewhere while 1 and 3 come, 1 keeps its number and 3 becomes 2.
  std::bitset<model::Places + 1> taken = present | coming;
  int free = 1;
  for (int p = 1; p <= model::Places; ++p) {
    if (!coming.test(p)) continue;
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
  for (model::HexRef h : at) {
    model::HexFeld record = model::Cell(source, h.GX, h.GY, h.GH);
    const int p = PlaceOf(source, record);
    record.Orte = model::WithPlace(record.Orte, p ? number[p] : 0);
    record.Besitzer = PlayerOwner(record.Besitzer);
    const model::HexFeld& present = model::Cell(full, h.GX, h.GY, h.GH);
    if (record.Besitzer == player && present.Besitzer != player) record.Besitzer = ' ';
    if (p && number[p]) {
      model::Ort& shown = table[number[p]];
      shown = source.Orte[p];
      shown.Besitzer = PlayerOwner(shown.Besitzer);
      // No place there now counts as lost, just like a place that now has another owner.
      const int now = PlaceOf(full, present);
      if (shown.Besitzer == player && (now == 0 || full.Orte[now].Besitzer != player))
        shown.Besitzer = ' ';
    }
    model::Cell(playerMap, h.GX, h.GY, h.GH) = record;
  }
  for (int p = 1; p <= model::Places; ++p) playerMap.Orte[p] = table[p];
}

}  // namespace rules
