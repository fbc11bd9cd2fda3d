#pragma once
// The legend of the graphical modes (F1): every selection item's sample hex
// with its name, and the keys of the mode.  Any key or click goes back to
// the mode, whose screen and graphics settings are put back as they were.

#include <cstdint>
#include <string>
#include <vector>

#include "graph/graph_state.h"

namespace modes {

// The graphics screen's pixels and the library's settings, put back as they
// were when it goes, so that something drawn over a mode's screen leaves
// no trace.
class SavedScreen {
 public:
  SavedScreen();
  ~SavedScreen();
  SavedScreen(const SavedScreen&) = delete;
  SavedScreen& operator=(const SavedScreen&) = delete;

 private:
  std::vector<uint8_t> pixels_;
  graph::detail::State settings_;
};

// The legend's line of "G", for a mode without the aids of modes/reach.h,
// whose line names it with them.
std::string JumpLegend();

// Draws the legend with the mode's own keys (code page 437) after the
// common ones.
void DrawLegend(const std::vector<std::string>& modeKeys);

// DrawLegend over the mode's screen, then waits for a key or a click (or a
// close request, left for the mode to answer) and puts the screen and the
// graphics settings back.
void ShowLegend(const std::vector<std::string>& modeKeys);

}  // namespace modes
