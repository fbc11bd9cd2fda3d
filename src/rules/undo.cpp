/*
 * Keeps each step as the old values of its records and swaps them with the world's to go back or
 * forward. The notes collect in open_ until Commit, called after the step's last write, filters
 * them and puts the step on done_. Undo and Redo then pass steps between done_ and undone_.
 */
#include "rules/undo.h"

#include <algorithm>
#include <utility>

namespace rules {

namespace {

// Cells and places share the set of noted records; places count from above
// every cell address.
constexpr uint32_t PlaceKey = 1u << 24;

// The block stands above the 16 bits of Start: block 2 with Start 5 gives 0x20005. A one-byte
// block number keeps every key below PlaceKey.
uint32_t CellKey(const model::CellAddress& a) {
  return static_cast<uint32_t>(a.Karte) << 16 | a.Start;
}

}  // namespace

void Journal::NoteCell(const model::World& w, const model::HexRef& h) {
  const model::CellAddress a = model::Address(w, h.GX, h.GY, h.GH);
  if (!noted_.insert(CellKey(a)).second) return;
  open_.Cells.push_back({a.Karte, a.Start, w.Map[a.Karte].Map[a.Start]});
}

std::vector<Journal::NotedCell> Journal::OpenCells(const model::World& w) const {
  std::vector<NotedCell> cells;
  for (const CellChange& c : open_.Cells) {
    const model::CellPosition p = model::Position(w, c.Karte, c.Start);
    cells.push_back({{p.GX, p.GY, p.GH}, c.Value});
  }
  return cells;
}

std::vector<std::pair<uint16_t, model::Ort>> Journal::OpenPlaces() const {
  std::vector<std::pair<uint16_t, model::Ort>> places;
  for (const PlaceChange& p : open_.Places) places.emplace_back(p.Number, p.Value);
  return places;
}

void Journal::NotePlace(const model::World& w, uint16_t number) {
  if (number == 0 || number > model::Places) return;
  if (!noted_.insert(PlaceKey + number).second) return;
  open_.Places.push_back({number, w.Orte[number]});
}

void Journal::Commit(const model::World& w) {
  // The noted value is compared with the world's present one, so a small hex changed and changed
  // back within the step goes.
  std::erase_if(open_.Cells,
                [&](const CellChange& c) { return c.Value == w.Map[c.Karte].Map[c.Start]; });
  std::erase_if(open_.Places, [&](const PlaceChange& p) { return p.Value == w.Orte[p.Number]; });
  noted_ = {};  // its buckets too: a fill of the world noted every small hex
  if (open_.Cells.empty() && open_.Places.empty()) return;
  open_.Cells.shrink_to_fit();
  open_.Places.shrink_to_fit();
  // Numbers are not reused, which Unsaved relies on: after saving at step 2, undoing it and making
  // a new change, the new step is 3 and the world still counts as unsaved.
  open_.Id = nextId_++;
  done_.push_back(std::move(open_));
  open_ = Step{};
  // The undone steps hold values for a state that this step has replaced. A step without changes
  // returned earlier and leaves them in place.
  undone_.clear();
}

void Journal::Exchange(model::World& w, Step& s, std::vector<model::HexRef>& changed) {
  changed.clear();
  for (CellChange& c : s.Cells) {
    std::swap(c.Value, w.Map[c.Karte].Map[c.Start]);
    const model::CellPosition p = model::Position(w, c.Karte, c.Start);
    changed.push_back({p.GX, p.GY, p.GH});
  }
  for (PlaceChange& p : s.Places) std::swap(p.Value, w.Orte[p.Number]);
}

bool Journal::Undo(model::World& w, std::vector<model::HexRef>& changed) {
  return Move(w, done_, undone_, changed);
}

bool Journal::Redo(model::World& w, std::vector<model::HexRef>& changed) {
  return Move(w, undone_, done_, changed);
}

bool Journal::Move(model::World& w, std::vector<Step>& from, std::vector<Step>& to,
                   std::vector<model::HexRef>& changed) {
  // With nothing to move, changed keeps whatever the caller had in it.
  if (from.empty()) return false;
  Exchange(w, from.back(), changed);
  to.push_back(std::move(from.back()));
  from.pop_back();
  return true;
}

std::size_t Journal::Records() const {
  std::size_t n = 0;
  for (const auto* stack : {&done_, &undone_})
    for (const Step& s : *stack) n += s.Cells.size() + s.Places.size();
  return n;
}

}  // namespace rules
