#pragma once
// The edit commands: the editors' changes to a world written as text, one
// command a line, "#" starting a comment (outside quotes), positions as
// GX/GY:N (a small hex) or GX/GY (a great hex):
//   terrain POS TERRAIN          paint, as the terrain editor paints
//   waste POS [-]                set (or take away) the waste-land mark
//   owner POS L [R]              L (A..Z, - for none) owns POS and the land
//                                within R (0..50) small hexes of it
//   owner GX/GY L                ... every land small hex of a great hex
//   flood POS L                  the territory editor's fill from POS
//   wall|road|river POS SIDE [-] add (or take away) on SIDE (0..5 or
//                                SW W NW NE E SE)
//   mine POS KIND|-              put, change or take away a mine
//   place POS KIND NAME [NUMBER] a new place; its number drawn as the
//                                editor draws it, or the free one given
//   place POS -                  take the place away
//   kind POS KIND                change the kind of the place on POS
//   rename POS NAME              give it a new name ("..." for blanks)
//   move POS POS                 move it to another small hex
//   copy POS-POS to POS [owners] the rectangle between two corners pasted
//                                with its top left small hex on the third,
//                                as the region tool pastes it
// Each line is checked as the editors check it, on the world the lines
// before it have made.

#include <string>
#include <string_view>
#include <vector>

#include "model/world.h"
#include "rules/map_diff.h"

namespace rules {

class Journal;

// Applies one line to w (nothing for a blank or comment line); a line that
// is refused changes nothing and gives the reason, empty otherwise.
std::string ApplyEditLine(model::World& w, std::string_view line, Journal* journal = nullptr);

struct EditError {
  int Line = 0;  // from 1
  std::string Reason;
};
struct AppliedEdit {
  int Line = 0;
  std::string Command;  // the line without its comment, trimmed
  std::vector<Difference> Changes;
};
struct EditRun {
  std::vector<EditError> Errors;
  std::vector<AppliedEdit> Applied;
};

// Applies every line of text to w in order; a refused line is told and
// skipped, the lines after it are still checked.
EditRun ApplyEditCommands(model::World& w, std::string_view text);

}  // namespace rules
