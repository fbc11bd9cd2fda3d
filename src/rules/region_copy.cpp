/*
 * Copies small hexes into a region that no longer depends on where they stood, and writes them
 * back elsewhere. The two copying functions collect small hexes with their grid points; MakeRegion
 * sorts them, turns the points into offsets and notes which neighbours came along. PasteRegion
 * turns the offsets into targets, makes its checks, frees the places in the way, writes the
 * records and last cuts roads and rivers along the border.
 */
#include "rules/region_copy.h"

#include <algorithm>
#include <unordered_set>

#include "rules/undo.h"

namespace rules {

namespace {

// The editor gives out the numbers 1..998, as DrawFreePlaceNumber does.
constexpr int LastPlaceNumber = 998;

// Packs a position into one number for the hash sets, eight bits to each part: 3/2 with small hex
// 5 gives 0x030205.
uint32_t Key(const model::HexRef& h) {
  return (uint32_t{h.GX} << 16) | (uint32_t{h.GY} << 8) | h.GH;
}

// A small hex of the region at its grid point, before the offsets are
// taken from the top left.
struct Taken {
  model::HexRef Hex;
  geometry::GridPoint At;
};

// Null for number 0, a number past the table or a free record, so that a region carries no number
// without a place behind it.
const model::Ort* PlaceOn(const model::World& w, const model::HexFeld& c) {
  const uint16_t n = model::PlaceNumber(c.Orte);
  if (n == 0 || n > model::Places || w.Orte[n].OrtType == 0) return nullptr;
  return &w.Orte[n];
}

Region MakeRegion(const model::World& w, std::vector<Taken> taken) {
  Region region;
  if (taken.empty()) return region;
  std::unordered_set<uint32_t> members;
  for (const Taken& t : taken) members.insert(Key(t.Hex));
  // Upper rows first, then left to right, so that the front is the top left small hex and gives
  // the origin. Lower rows may reach further left, so an offset's X can be negative.
  std::sort(taken.begin(), taken.end(), [](const Taken& a, const Taken& b) {
    return a.At.Y != b.At.Y ? a.At.Y < b.At.Y : a.At.X < b.At.X;
  });
  const geometry::GridPoint origin = taken.front().At;
  for (const Taken& t : taken) {
    RegionHex r;
    r.Offset = t.At - origin;
    r.Cell = model::Cell(w, t.Hex.GX, t.Hex.GY, t.Hex.GH);
    if (const model::Ort* place = PlaceOn(w, r.Cell))
      r.Place = *place;
    else
      r.Cell.Orte = model::WithPlace(r.Cell.Orte, 0);
    // Neighbours in directions 0 and 2 alone give Inside = 5. The paste uses these bits to tell
    // inner sides from the border.
    for (int dir = 0; dir < 6; ++dir)
      if (members.count(Key(Neighbour(w, t.Hex, dir))) != 0)
        r.Inside |= static_cast<uint8_t>(1u << dir);
    region.Hexes.push_back(r);
  }
  return region;
}

}  // namespace

Region CopyRectangle(const model::World& w, geometry::GridPoint a, geometry::GridPoint b) {
  if (w.MapXSize == 0 || w.MapYSize == 0) return {};
  const geometry::GridPoint period = geometry::GridPeriod(w);
  const int x1 = std::min(a.X, b.X), y1 = std::min(a.Y, b.Y);
  // Without the cap a wide rectangle would run round the world and take small hexes twice. With a
  // period of 40 and x1 = 10, x2 is at most 49.
  const int x2 = std::min(std::max(a.X, b.X), x1 + period.X - 1);
  const int y2 = std::min(std::max(a.Y, b.Y), y1 + period.Y - 1);
  std::vector<Taken> taken;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if ((x + y) % 2 == 0) taken.push_back({geometry::SmallHexAtGrid(w, {x, y}), {x, y}});
  return MakeRegion(w, std::move(taken));
}

Region CopyArea(const model::World& w, const model::HexRef& start, const AreaTest& inArea) {
  if (!inArea(model::Cell(w, start.GX, start.GY, start.GH))) return {};
  // Breadth first, each small hex at the grid point where the walk first
  // reached it: an area that runs round the world is still taken once.
  std::vector<Taken> taken = {{start, geometry::GridPosition(start.GX, start.GY, start.GH)}};
  std::unordered_set<uint32_t> seen = {Key(start)};
  // The list is also the queue and grows during the walk; an index stays good where push_back
  // could invalidate an iterator.
  for (std::size_t i = 0; i < taken.size(); ++i) {
    for (int dir = 0; dir < 6; ++dir) {
      const model::HexRef n = Neighbour(w, taken[i].Hex, dir);
      if (seen.count(Key(n)) != 0 || !inArea(model::Cell(w, n.GX, n.GY, n.GH))) continue;
      seen.insert(Key(n));
      taken.push_back({n, taken[i].At + geometry::GridStep(dir)});
    }
  }
  return MakeRegion(w, std::move(taken));
}

PasteResult PasteRegion(model::World& w, const Region& region, const model::HexRef& topLeft,
                        bool withOwners, const Redraw& redraw, Journal* journal) {
  if (region.Empty()) return PasteResult::Empty;
  const geometry::GridPoint origin = geometry::GridPosition(topLeft.GX, topLeft.GY, topLeft.GH);
  std::vector<model::HexRef> targets;
  for (const RegionHex& r : region.Hexes) {
    targets.push_back(geometry::SmallHexAtGrid(w, origin + r.Offset));
  }

  // Every refusal is found before anything is written.
  int places = 0;
  for (const RegionHex& r : region.Hexes) {
    if (r.Place.OrtType == 0) continue;
    if (!model::IsLand(r.Cell.Terrain)) return PasteResult::PlaceOnSea;
    ++places;
  }
  // The places under the paste are freed, their numbers given out anew.
  std::unordered_set<uint16_t> freed;
  for (const model::HexRef& t : targets) {
    const uint16_t n = model::PlaceNumber(model::Cell(w, t.GX, t.GY, t.GH).Orte);
    if (n >= 1 && n <= LastPlaceNumber && w.Orte[n].OrtType != 0) freed.insert(n);
  }
  // The two counts do not overlap: a freed number's record is still in use here, while the loop
  // counts those already free. With 3 places under the paste and 2 free numbers, 5 places fit and
  // a sixth is refused.
  int free = static_cast<int>(freed.size());
  for (int n = 1; n <= LastPlaceNumber; ++n) free += w.Orte[n].OrtType == 0;
  if (places > free) return PasteResult::NoPlaceNumbers;

  // The places under the paste go first, so that their numbers are free
  // for the places that come.
  for (const model::HexRef& t : targets) {
    const uint16_t n = model::PlaceNumber(model::Cell(w, t.GX, t.GY, t.GH).Orte);
    if (n == 0 || n > model::Places) continue;
    if (journal) journal->NotePlace(w, n);
    model::FreePlace(w.Orte[n]);
  }
  for (std::size_t i = 0; i < targets.size(); ++i) {
    const RegionHex& r = region.Hexes[i];
    const model::HexRef& t = targets[i];
    if (journal) journal->NoteCell(w, t);
    model::HexFeld& cell = model::Cell(w, t.GX, t.GY, t.GH);
    cell = r.Cell;
    // Drops roads and rivers that led out of the region: bits 7 with Inside = 5 leave 5.
    cell.Strassen &= r.Inside;
    cell.Fluesse &= r.Inside;
    if (!withOwners) cell.Besitzer = ' ';
    if (r.Place.OrtType != 0) {
      // Drawn one at a time, as the record must be filled, and so in use, before the next number
      // is drawn.
      const uint16_t n = DrawFreePlaceNumber(w);
      if (journal) journal->NotePlace(w, n);
      model::Ort& place = w.Orte[n];
      place = r.Place;
      // Taken from the cell, not from the copied record, so that the place is ownerless too when
      // owners are not wanted.
      place.Besitzer = cell.Besitzer;
      place.GrossHexX = t.GX;
      place.GrossHexY = t.GY;
      place.KleinHex = t.GH;
      cell.Orte = model::WithPlace(cell.Orte, n);
    }
  }
  // Runs after all records are written, so that no later write can bring back a road or river cut
  // here.
  for (std::size_t i = 0; i < targets.size(); ++i) {
    for (int dir = 0; dir < 6; ++dir) {
      if ((region.Hexes[i].Inside >> dir) & 1) continue;
      const model::HexRef n = CutSharedSide(w, targets[i], dir, journal);
      if (redraw) redraw(n);
    }
    if (redraw) redraw(targets[i]);
  }
  return PasteResult::Pasted;
}

}  // namespace rules
