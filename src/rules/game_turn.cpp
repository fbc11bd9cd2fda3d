#include "rules/game_turn.h"

#include <bit>
#include <utility>

#include "model/map_image.h"
#include "render/report_picture.h"
#include "rules/empire_stats.h"
#include "rules/player_map_file.h"
#include "rules/player_picture.h"

namespace rules {

EmpireTurn PlayEmpireTurn(const model::World& full, char kennung, ASichtbarFeld lastTurn,
                          int pictureSize) {
  EmpireTurn result;
  result.Kennung = kennung;
  model::World working = full;
  const PlayerMapState s = StartPlayerMap(working, std::move(lastTurn), kennung);
  for (uint8_t byte : s.VisibMap) result.Explored += static_cast<std::size_t>(std::popcount(byte));
  result.PlayerMap = PlayerMapWorld(s);
  // Counted on the player's own map: a place of his that stands where he
  // has not been must not reach him through the statistics.
  result.Stats = StatsReportText(result.PlayerMap, ComputeEmpireStats(result.PlayerMap, kennung));
  if (pictureSize > 0) {
    const model::World shown = PlayerPictureWorld(s);
    result.Frame = PlayerFrame(shown, s.VisibMap, false);
    result.Picture = render::ReportPng(shown, result.Frame, pictureSize, {.Reichskennungen = true},
                                       PictureCaption(kennung, 0, shown));
    if (result.Picture.empty()) result.PictureFailure = "the picture found no memory";
  }
  result.Visibility = s.VisibMap;
  return result;
}

void AddEmpireFiles(const EmpireTurn& t, TurnOutputs& outputs) {
  outputs.Add(EmpireFile(t.Kennung, ".map"), model::EncodeMap(t.PlayerMap));
  if (!t.Picture.empty()) outputs.Add(EmpireFile(t.Kennung, ".png"), t.Picture);
  outputs.Add(EmpireFile(t.Kennung, ".txt"), t.Stats);
  outputs.Add(EmpireFile(t.Kennung, ".vis"),
              EncodeVisibility(t.PlayerMap.MapXSize, t.PlayerMap.MapYSize, t.Visibility));
}

}  // namespace rules
