#include "modes/undo_step.h"

namespace modes {

std::vector<model::HexRef> UndoStep(model::World& w, const MapView& v, rules::Journal& journal,
                                    bool redo) {
  std::vector<model::HexRef> changed;
  if (!(redo ? journal.Redo(w, changed) : journal.Undo(w, changed))) return changed;
  // The whole window, not the single hexes: an edit leaves the small hexes
  // of great hexes that reach out of the window as they were on the screen,
  // and the outline a redrawn hex shares with its neighbours in its own
  // colours; after an undo the window shows the world as it now is.
  RedrawMapWindow(w, v);
  // The line may say "Gespeichert." of a world that is no longer the one shown.
  EraseCoordinateLine();
  return changed;
}

}  // namespace modes
