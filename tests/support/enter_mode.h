#pragma once
// The script lines that take the program from its main menu into a
// graphical mode with a map, ready for the mode's first step: the one way
// in for every end-to-end test.

#include <string>

namespace testing_support {

enum class Mode { Viewer, TerrainEditor, TerritoryEditor, PlayerMaps };

// The territory editor with empire A chosen (its identifier box clicked,
// then "a"), the player-map generator for empire A writing spieler.map
// with the visibility file of last turn given (none when empty).
inline std::string EnterMode(Mode mode, const std::string& map = "welt.map",
                             const std::string& visibility = "") {
  switch (mode) {
    case Mode::Viewer:
      return "type 2\nline " + map + "\n";
    case Mode::TerrainEditor:
      return "type 3\nline " + map + "\n";
    case Mode::TerritoryEditor:
      return "type 4\nline " + map + "\nclick 620 300\ntype a\n";
    case Mode::PlayerMaps:
      break;
  }
  return "type 5\nline " + map + "\nline A\nline spieler.map\nline\nline " + visibility + "\n";
}

}  // namespace testing_support
