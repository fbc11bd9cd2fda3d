/*
 * Lists the differences between two worlds as pairs of texts, old and new. DiffWorlds compares
 * whole records first and passes only unequal ones to CellDifferences or PlaceDifferences, which
 * append to one shared list. There each part is turned into its display text, and an entry is made
 * only where the two texts differ. Sorting at the end puts the places' entries among those of the
 * small hexes.
 */
#include "rules/map_diff.h"

#include <algorithm>
#include <tuple>

#include "rules/command_words.h"
#include "rules/edit_names.h"

namespace rules {

namespace {

std::string YesNo(bool b) {
  return b ? "yes" : "no";
}

std::string PlaceNumberText(uint16_t n) {
  return n == 0 ? "none" : std::to_string(n);
}

// A free record's position, all zeros, is none.
std::string Where(const model::Ort& o) {
  if (o.GrossHexX == 0 && o.GrossHexY == 0 && o.KleinHex == 0) return "none";
  return PositionText({o.GrossHexX, o.GrossHexY, o.KleinHex});
}

}  // namespace

// The enumerator's value is the index, so the names must stand in the order of Part.
const char* PartName(Part p) {
  constexpr const char* names[] = {"terrain",    "waste mark", "owner",       "wall",
                                   "road",       "river",      "mine",        "place",
                                   "place kind", "place name", "place owner", "place position"};
  return names[static_cast<int>(p)];
}

void CellDifferences(const model::HexRef& at, const model::HexFeld& a, const model::HexFeld& b,
                     std::vector<Difference>& out) {
  auto add = [&](Part p, std::string o, std::string n, int side = 0) {
    if (o != n) out.push_back({at, p, side, 0, std::move(o), std::move(n)});
  };
  // With the mark taken off, a small hex that only became waste land keeps its terrain name, and
  // the change is listed once, as the waste mark.
  auto base = [](uint8_t t) { return static_cast<uint8_t>(t & ~model::WasteMark); };
  add(Part::Terrain, TerrainName(base(a.Terrain)), TerrainName(base(b.Terrain)));
  add(Part::WasteMark, YesNo(a.Terrain & model::WasteMark), YesNo(b.Terrain & model::WasteMark));
  add(Part::Owner, OwnerName(a.Besitzer), OwnerName(b.Besitzer));
  struct SideSet {
    Part What;
    uint8_t model::HexFeld::*Bits;
  };
  // Bit k stands for side k. With walls 5 in a and 1 in b, bit 0 is set in both and bit 2 only in
  // a, so just side 2 is listed, from yes to no.
  for (const SideSet s : {SideSet{Part::Wall, &model::HexFeld::Waelle},
                          SideSet{Part::Road, &model::HexFeld::Strassen},
                          SideSet{Part::River, &model::HexFeld::Fluesse}})
    for (int k = 0; k < 6; ++k)
      add(s.What, YesNo(a.*s.Bits >> k & 1), YesNo(b.*s.Bits >> k & 1), k);
  // Mine and place number are both read from Orte, so a change of that field is listed under the
  // part it touches.
  add(Part::Mine, MineName(model::MineCode(a.Orte)), MineName(model::MineCode(b.Orte)));
  add(Part::Place, PlaceNumberText(model::PlaceNumber(a.Orte)),
      PlaceNumberText(model::PlaceNumber(b.Orte)));
}

void PlaceDifferences(uint16_t n, const model::Ort& a, const model::Ort& b,
                      std::vector<Difference>& out) {
  // A removed place has kind 0 in b, so its entries are listed at the position it had in a.
  const model::Ort& shown = b.OrtType != 0 ? b : a;
  const model::HexRef at{shown.GrossHexX, shown.GrossHexY, shown.KleinHex};
  auto add = [&](Part p, std::string o, std::string v) {
    if (o != v) out.push_back({at, p, 0, n, std::move(o), std::move(v)});
  };
  add(Part::PlaceKind, PlaceKindName(a.OrtType), PlaceKindName(b.OrtType));
  if (a.Name != b.Name) add(Part::PlaceName, QuotedName(a.Name), QuotedName(b.Name));
  add(Part::PlaceOwner, OwnerName(a.Besitzer), OwnerName(b.Besitzer));
  add(Part::PlacePosition, Where(a), Where(b));
}

void SortDifferences(std::vector<Difference>& d) {
  std::stable_sort(d.begin(), d.end(), [](const Difference& x, const Difference& y) {
    auto key = [](const Difference& e) {
      return std::tuple(e.At.GY, e.At.GX, e.At.GH, static_cast<int>(e.What), e.Side, e.PlaceNo);
    };
    return key(x) < key(y);
  });
}

std::vector<Difference> DiffWorlds(const model::World& a, const model::World& b) {
  std::vector<Difference> out;
  // The size of a bounds the walk over both worlds, so b must have the same size.
  for (uint8_t gy = 1; gy <= a.MapYSize; ++gy)
    for (uint8_t gx = 1; gx <= a.MapXSize; ++gx)
      for (uint8_t gh = 1; gh <= model::SmallHexes; ++gh) {
        const model::HexFeld& x = model::Cell(a, gx, gy, gh);
        const model::HexFeld& y = model::Cell(b, gx, gy, gh);
        if (!(x == y)) CellDifferences({gx, gy, gh}, x, y, out);
      }
  for (uint16_t n = 1; n <= model::Places; ++n)
    if (!(a.Orte[n] == b.Orte[n])) PlaceDifferences(n, a.Orte[n], b.Orte[n], out);
  SortDifferences(out);
  return out;
}

}  // namespace rules
