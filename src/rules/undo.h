#pragma once
// The history of a mode's changes to the world, for undo and redo.  The
// edits note every record just before they write it; a step keeps only the
// records it changed, each with its value from before the step, so that a
// fill of the whole world costs one entry per small hex it changed and no
// copy of the world.

#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

#include "model/world.h"
#include "rules/terrain_edits.h"

namespace rules {

class Journal {
 public:
  // Note a record before it is written.  Within a step only the first note
  // of a record counts: it holds the value from before the step.
  void NoteCell(const model::World& w, const model::HexRef& h);
  void NotePlace(const model::World& w, uint16_t number);

  // The records noted in the open step, each with its value from before it.
  struct NotedCell {
    model::HexRef At;
    model::HexFeld Before;
  };
  std::vector<NotedCell> OpenCells(const model::World& w) const;
  std::vector<std::pair<uint16_t, model::Ort>> OpenPlaces() const;

  // Ends the step.  Records that are back at their value from before are
  // dropped; a step that changed nothing is no step.  A new step ends what
  // could be redone.
  void Commit(const model::World& w);

  // Puts back the records of the last step (or redoes the last one undone)
  // and gives the small hexes it put back; false when there is none.
  bool Undo(model::World& w, std::vector<model::HexRef>& changed);
  bool Redo(model::World& w, std::vector<model::HexRef>& changed);

  // The world as it is now has been written to its file.
  void MarkSaved() { saved_ = Current(); }
  bool Unsaved() const { return Current() != saved_; }

  // How many records the steps hold, undone ones included.
  std::size_t Records() const;

 private:
  struct CellChange {
    uint8_t Karte;
    uint16_t Start;
    model::HexFeld Value;
  };
  struct PlaceChange {
    uint16_t Number;
    model::Ort Value;
  };
  struct Step {
    uint64_t Id = 0;  // names the state the step leads to
    std::vector<CellChange> Cells;
    std::vector<PlaceChange> Places;
  };

  // Swaps the step's values with the world's, so that the same step, kept
  // on the other stack, takes the world back again.
  static void Exchange(model::World& w, Step& s, std::vector<model::HexRef>& changed);
  // Exchanges the last step of from and moves it to to.
  static bool Move(model::World& w, std::vector<Step>& from, std::vector<Step>& to,
                   std::vector<model::HexRef>& changed);
  uint64_t Current() const { return done_.empty() ? 0 : done_.back().Id; }

  Step open_;
  std::unordered_set<uint32_t> noted_;  // records noted in the open step
  std::vector<Step> done_, undone_;
  uint64_t nextId_ = 1;
  uint64_t saved_ = 0;
};

}  // namespace rules
