#pragma once
// The chronicle of a game from its turn folders: the page, and its figures
// as CSV and JSON, made in memory; the command writes them.

#include <optional>
#include <string>
#include <vector>

#include "model/world.h"
#include "report/chronicle_data.h"
#include "turn/refusal.h"

namespace turn {

struct ChronicleRequest {
  std::vector<std::string> Folders;  // in any order
  std::string Game;
  int Jobs = 1;  // threads for the maps
};

struct ChronicleFiles {
  std::string Page, Csv, Json;
  std::string Told;  // lines for stderr: missing turns, folders without a map
};

// Nothing, with the refusals, when a folder is not a turn or the folders do
// not make one game.
std::optional<ChronicleFiles> MakeChronicle(const ChronicleRequest& r, Refusals& refused);

// The world a turn's political.json describes: land and sea, owners, and
// the places with kind and owner, enough for its political map.
model::World PoliticalWorldOf(const report::PoliticalState& s);

// The small-hex size of the chronicle's maps (zoom step 1).
int ChronicleHexSize();

}  // namespace turn
