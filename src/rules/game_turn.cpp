#include "rules/game_turn.h"

#include <bit>
#include <cerrno>
#include <filesystem>
#include <utility>

#include "platform/files.h"
#include "render/report_picture.h"
#include "rules/empire_stats.h"
#include "rules/player_map_file.h"
#include "rules/player_picture.h"

namespace rules {

TurnFiles TurnFileNames(const std::string& folder, char kennung) {
  const std::filesystem::path base = std::filesystem::path(folder) / std::string(1, kennung);
  auto with = [&](const char* extension) { return base.string() + extension; };
  return {with(".map"), with(".png"), with(".txt"), with(".vis")};
}

EmpireTurn PlayEmpireTurn(const model::World& full, char kennung, ASichtbarFeld lastTurn,
                          const TurnFiles& files, int pictureSize) {
  EmpireTurn result;
  model::World working = full;
  const PlayerMapState s = StartPlayerMap(working, std::move(lastTurn), kennung);
  for (uint8_t byte : s.VisibMap) result.Explored += static_cast<std::size_t>(std::popcount(byte));

  const std::string stats = StatsReportText(full, ComputeEmpireStats(full, kennung));
  std::vector<uint8_t> picture;
  if (pictureSize > 0) {
    const model::World shown = PlayerPictureWorld(s);
    picture = render::ReportPng(shown, PlayerFrame(shown, s.VisibMap, false), pictureSize,
                                {.Reichskennungen = true}, PictureCaption(kennung, 0, shown));
  }
  if (!SavePlayerMap(s, files.Map)) {
    result.FailedFile = files.Map;
  } else if (pictureSize > 0 && picture.empty()) {
    errno = ENOMEM;  // the encoder found no memory
    result.FailedFile = files.Picture;
  } else if (pictureSize > 0 && !platform::WriteFileAtomically(files.Picture, picture)) {
    result.FailedFile = files.Picture;
  } else if (!platform::WriteFileAtomically(files.Stats, {stats.begin(), stats.end()})) {
    result.FailedFile = files.Stats;
  } else if (!WriteVisibilityFile(files.Visibility, s.Map.MapXSize, s.Map.MapYSize, s.VisibMap)) {
    result.FailedFile = files.Visibility;
  }
  return result;
}

}  // namespace rules
