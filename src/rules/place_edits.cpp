/*
 * Changes a place in two records that must agree: the small hex, which holds the place's number,
 * and the table entry under that number, which holds its owner and position. Each write goes
 * through a helper that notes the record in the journal, if there is one, before giving out a
 * reference to it. The edits look the number up without testing it, so the caller must know that a
 * place is there.
 */
#include "rules/place_edits.h"

#include "rules/undo.h"

namespace rules {

namespace {

model::Ort& NotedPlace(model::World& w, uint16_t n, Journal* journal) {
  if (journal) journal->NotePlace(w, n);
  return w.Orte[n];
}

model::HexFeld& NotedCell(model::World& w, const model::HexRef& h, Journal* journal) {
  if (journal) journal->NoteCell(w, h);
  return model::Cell(w, h.GX, h.GY, h.GH);
}

}  // namespace

uint16_t PlaceOn(const model::World& w, const model::HexRef& h) {
  return model::PlaceNumber(model::Cell(w, h.GX, h.GY, h.GH).Orte);
}

void RenamePlace(model::World& w, const model::HexRef& h, const std::string& name,
                 Journal* journal) {
  NotedPlace(w, PlaceOn(w, h), journal).Name = name;
}

void MovePlace(model::World& w, const model::HexRef& from, const model::HexRef& to,
               Journal* journal) {
  // Read before the source lets go of it, since the small hex is what leads to the record.
  const uint16_t n = PlaceOn(w, from);
  model::HexFeld& source = NotedCell(w, from, journal);
  source.Orte = model::WithPlace(source.Orte, 0);
  model::HexFeld& target = NotedCell(w, to, journal);
  target.Orte = model::WithPlace(target.Orte, n);
  model::Ort& place = NotedPlace(w, n, journal);
  place.Besitzer = target.Besitzer;
  place.GrossHexX = to.GX;
  place.GrossHexY = to.GY;
  place.KleinHex = to.GH;
}

void RemovePlace(model::World& w, const model::HexRef& h, Journal* journal) {
  const uint16_t n = PlaceOn(w, h);
  model::HexFeld& cell = NotedCell(w, h, journal);
  cell.Orte = model::WithPlace(cell.Orte, 0);
  model::FreePlace(NotedPlace(w, n, journal));
}

}  // namespace rules
