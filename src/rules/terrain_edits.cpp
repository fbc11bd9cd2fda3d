/*
 * Edits single small hexes and keeps the place table in step with them. The edits reach a small
 * hex through Write and, where an existing place is touched, its entry through PlaceOf; both note
 * the old record in the journal first, so a new edit should fetch its records the same way before
 * assigning. Edits that may refuse test the terrain after noting, which is harmless, since the
 * journal drops unchanged records when the step ends. Roads and rivers are stored on both small
 * hexes of a side and must be changed in pairs, while a wall is stored on one.
 */
#include "rules/terrain_edits.h"

#include <vector>

#include "geometry/hex_layout.h"
#include "geometry/hex_neighbours.h"
#include "geometry/wrap.h"
#include "model/terrain_catalogue.h"
#include "platform/machine.h"
#include "rules/undo.h"

namespace rules {

namespace {

// The editor gives out the numbers 1..998; 999 and 1000 stay for the game.
constexpr int LastPlaceNumber = 998;

// The record of small hex h, noted in the journal before the caller writes
// it.
model::HexFeld& Write(model::World& w, const model::HexRef& h, Journal* journal) {
  if (journal) journal->NoteCell(w, h);
  return model::Cell(w, h.GX, h.GY, h.GH);
}

// The place entry a small hex names, noted in the journal, or null when it
// names none (or a number beyond the table, which only a damaged file could
// hold).
model::Ort* PlaceOf(model::World& w, const model::HexFeld& cell, Journal* journal) {
  uint16_t n = model::PlaceNumber(cell.Orte);
  if (n == 0 || n > model::Places) return nullptr;
  if (journal) journal->NotePlace(w, n);
  return &w.Orte[n];
}

// Side 0 is the lowest bit, so side 3 gives 8 and side 5 gives 32.
constexpr uint8_t Bit(int side) {
  return static_cast<uint8_t>(1u << side);
}

}  // namespace

model::HexRef Neighbour(const model::World& w, const model::HexRef& h, int dir) {
  model::HexRef n;
  geometry::GetNextHex(w, h.GX, h.GY, h.GH, dir, n.GX, n.GY, n.GH);
  return n;
}

void PaintHex(model::World& w, const model::HexRef& h, uint8_t code, Journal* journal) {
  model::HexFeld& cell = Write(w, h, journal);
  // The place must be freed before the small hex is reset, because its number is read from the
  // Orte field that the reset clears.
  if (model::Ort* place = PlaceOf(w, cell, journal)) model::FreePlace(*place);
  cell = model::HexFeld{};
  cell.Terrain = code;
}

model::HexRef CutSharedSide(model::World& w, const model::HexRef& h, int dir, Journal* journal) {
  model::HexRef n = Neighbour(w, h, dir);
  model::HexFeld& cell = Write(w, n, journal);
  // The neighbour counts the shared side from its own end. Where Opposite gives 4, Bit gives 16
  // and keep is 0xEF, so its roads and rivers on the other five sides stay.
  uint8_t keep = static_cast<uint8_t>(~Bit(geometry::Opposite(dir)));
  cell.Strassen &= keep;
  cell.Fluesse &= keep;
  return n;
}

void PaintTerrain(model::World& w, const model::HexRef& h, uint8_t code, const Redraw& redraw,
                  Journal* journal) {
  PaintHex(w, h, code, journal);
  for (int dir = 0; dir < 6; ++dir) {
    // PaintHex has already cleared the roads and rivers of h itself, so only the neighbour's half
    // of each side is left to remove.
    model::HexRef n = CutSharedSide(w, h, dir, journal);
    if (redraw) redraw(n);
  }
  if (redraw) redraw(h);
}

bool SetWasteLand(model::World& w, const model::HexRef& h, Journal* journal) {
  model::HexFeld& cell = Write(w, h, journal);
  if (!model::IsLand(cell.Terrain)) return false;
  cell.Terrain |= model::WasteMark;
  return true;
}

bool ClearWasteLand(model::World& w, const model::HexRef& h, Journal* journal) {
  model::HexFeld& cell = Write(w, h, journal);
  if (!(cell.Terrain & model::WasteMark)) return false;
  // The mark was or'ed into the terrain code, so masking it out brings back the code beneath.
  cell.Terrain &= static_cast<uint8_t>(~model::WasteMark);
  return true;
}

uint16_t DrawFreePlaceNumber(const model::World& w) {
  bool anyFree = false;
  // The drawing loop below ends only on a free entry, so with a full table it would run forever
  // without this check. An entry is free when its OrtType is 0. The number found is not reserved:
  // until CreatePlace writes the entry, a second draw may give it again.
  for (int n = 1; n <= LastPlaceNumber && !anyFree; ++n) anyFree = w.Orte[n].OrtType == 0;
  if (!anyFree) return 0;
  for (;;) {
    auto n = static_cast<uint16_t>(1 + platform::Random(LastPlaceNumber));
    if (w.Orte[n].OrtType == 0) return n;
  }
}

PlaceClick SetPlace(model::World& w, const model::HexRef& h, uint8_t kind, uint16_t& number,
                    Journal* journal) {
  model::HexFeld& cell = Write(w, h, journal);
  if (!model::IsLand(cell.Terrain)) return PlaceClick::Refused;
  // The number is tested and not the whole Orte field, which may hold a mine without a place.
  if (model::PlaceNumber(cell.Orte) != 0) {
    number = model::PlaceNumber(cell.Orte);
    if (model::Ort* place = PlaceOf(w, cell, journal)) place->OrtType = kind;
    return PlaceClick::Retyped;
  }
  uint16_t n = DrawFreePlaceNumber(w);
  if (n == 0) return PlaceClick::Refused;
  CreatePlace(w, h, kind, n, journal);
  number = n;
  return PlaceClick::Created;
}

// The kind must not be 0, or the entry would still count as free and could be drawn again for
// another small hex.
void CreatePlace(model::World& w, const model::HexRef& h, uint8_t kind, uint16_t n,
                 Journal* journal) {
  model::HexFeld& cell = Write(w, h, journal);
  cell.Orte = model::WithPlace(cell.Orte, n);
  if (journal) journal->NotePlace(w, n);
  model::Ort& place = w.Orte[n];
  // Starting from an empty entry keeps the name and other values of a former place with this
  // number from showing up in the new one.
  place = model::Ort{};
  place.OrtType = kind;
  place.Besitzer = cell.Besitzer;
  place.GrossHexX = h.GX;
  place.GrossHexY = h.GY;
  place.KleinHex = h.GH;
}

bool SetMine(model::World& w, const model::HexRef& h, uint8_t mine, Journal* journal) {
  model::HexFeld& cell = Write(w, h, journal);
  if (!model::IsLand(cell.Terrain)) return false;
  cell.Orte = model::WithMine(cell.Orte, mine);
  return true;
}

bool AddWall(model::World& w, const model::HexRef& h, int side, Journal* journal) {
  model::HexFeld& cell = Write(w, h, journal);
  if (!model::IsLand(cell.Terrain)) return false;
  cell.Waelle |= Bit(side);
  return true;
}

void RemoveWall(model::World& w, const model::HexRef& h, int side, Journal* journal) {
  Write(w, h, journal).Waelle &= static_cast<uint8_t>(~Bit(side));
}

bool SetOwner(model::World& w, const model::HexRef& h, char owner, Journal* journal) {
  model::HexFeld& cell = Write(w, h, journal);
  if (!model::IsLandKind(cell.Terrain)) return false;
  cell.Besitzer = owner;
  // The owner is stored in the small hex and again in its place, so both are written together.
  if (model::Ort* place = PlaceOf(w, cell, journal)) place->Besitzer = owner;
  return true;
}

bool AddSideFeature(model::World& w, const model::HexRef& h, int side, SideFeature f,
                    model::HexRef& other, Journal* journal) {
  model::HexFeld& cell = Write(w, h, journal);
  if (!model::IsLand(cell.Terrain)) return false;
  // From here on other is set, even when the neighbour turns out to be sea and the call returns
  // false; if h itself is sea, it is left as it was.
  other = Neighbour(w, h, side);
  model::HexFeld& across = Write(w, other, journal);
  // Both small hexes are tested before either is written, so a refusal never leaves half a road or
  // river.
  if (!model::IsLand(across.Terrain)) return false;
  auto set = [f](model::HexFeld& c, int s) {
    (f == SideFeature::Road ? c.Strassen : c.Fluesse) |= Bit(s);
  };
  set(across, geometry::Opposite(side));
  set(cell, side);
  return true;
}

void RemoveSideFeature(model::World& w, const model::HexRef& h, int side, SideFeature f,
                       model::HexRef& other, Journal* journal) {
  other = Neighbour(w, h, side);
  // There is no land test here: clearing a bit that is not set changes nothing.
  auto clear = [f](model::HexFeld& c, int s) {
    (f == SideFeature::Road ? c.Strassen : c.Fluesse) &= static_cast<uint8_t>(~Bit(s));
  };
  clear(Write(w, other, journal), geometry::Opposite(side));
  clear(Write(w, h, journal), side);
}

}  // namespace rules
