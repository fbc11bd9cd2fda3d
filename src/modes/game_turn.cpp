/*
 * Builds one empire's player map from a copy of the world and its last visibility, then writes
 * map, picture, statistics and visibility in that order. The first failed write ends the chain and
 * its path goes into FailedFile, so files written before it stay.
 */
#include "modes/game_turn.h"

#include <bit>
#include <cerrno>
#include <filesystem>
#include <utility>

#include "modes/empire_stats.h"
#include "modes/player_map_file.h"
#include "platform/files.h"

namespace modes {

TurnFiles TurnFileNames(const std::string& folder, char kennung) {
  const std::filesystem::path base = std::filesystem::path(folder) / std::string(1, kennung);
  auto with = [&](const char* extension) { return base.string() + extension; };
  return {with(".map"), with(".png"), with(".txt"), with(".vis")};
}

EmpireTurn PlayEmpireTurn(const model::World& full, char kennung, ASichtbarFeld lastTurn,
                          const TurnFiles& files, const TurnPicture& picture) {
  EmpireTurn result;
  model::World working = full;
  const PlayerMapState s = StartPlayerMap(working, std::move(lastTurn), kennung);
  // Counts the set bits: bytes 0x03 and 0x80 would add 2 and 1, giving 3.
  for (uint8_t byte : s.VisibMap) result.Explored += static_cast<std::size_t>(std::popcount(byte));

  const auto stats = StatsReportText(full, ComputeEmpireStats(full, kennung));
  std::vector<uint8_t> picturebytes;
  if (picture) {
    picturebytes = picture(s.Map);
    if (picturebytes.empty()) {
      // No file has been written yet. errno is set by hand, as no failed write has left a reason
      // here.
      errno = ENOMEM;
      result.FailedFile = files.Picture;
      return result;
    }
  }
  if (!SavePlayerMap(s, files.Map))
    result.FailedFile = files.Map;
  else if (!picturebytes.empty() && !platform::WriteFileAtomically(files.Picture, picturebytes))
    result.FailedFile = files.Picture;
  else if (!platform::WriteFileAtomically(files.Stats, {stats.begin(), stats.end()}))
    result.FailedFile = files.Stats;
  else if (!WriteVisibilityFile(files.Visibility, s.Map.MapXSize, s.Map.MapYSize, s.VisibMap))
    result.FailedFile = files.Visibility;
  return result;
}

}  // namespace modes
