#include "report/turn_reports.h"

#include "render/report_picture.h"
#include "report/changes.h"
#include "report/player_page.h"
#include "report/player_report.h"
#include "report/report_json.h"

namespace report {

ReportSummary AddPlayerReport(const rules::EmpireTurn& t, const std::string& game, int pictureSize,
                              rules::TurnOutputs& outputs) {
  PictureGeometry picture;
  if (pictureSize > 0 && !t.Picture.empty()) {
    const render::ReportLayout l = render::ReportPictureLayout(t.Frame, pictureSize);
    picture = {l.Width, l.Height, pictureSize, t.Frame};
  }
  PlayerReport r = BuildPlayerReport(game, t.Kennung, t.Turn, t.PlayerMap, t.Visibility, t.InSight,
                                     t.Seen.LastSeen, picture);
  r.ChangesText = ChangesText(t.Changes, t.Kennung, t.Turn);
  r.ChangeCount = t.Changes.Count();
  r.FirstMap = t.Changes.FirstMap;
  const std::string json = ReportJson(t, r);
  outputs.Add(rules::EmpireFile(t.Kennung, ".json"), json);
  ReportSummary summary;
  summary.Kennung = t.Kennung;
  summary.Explored = r.Explored;
  summary.SmallHexes = static_cast<std::size_t>(r.MapXSize) * r.MapYSize * model::SmallHexes;
  for (const Holding& h : r.Terrains) summary.OwnHexes += h.Count;
  summary.OwnPlaces = r.OwnPlaces.size();
  summary.InSight = t.InSightCount;
  summary.Changes = t.Changes.Count();
  summary.FirstMap = t.Changes.FirstMap;
  for (const Holding& h : r.OwnMines) summary.OwnMines += h.Count;
  summary.Page = PlayerPage(r, picture.HexSize > 0 ? t.Picture : std::vector<uint8_t>{}, json);
  outputs.Add(rules::EmpireFile(t.Kennung, ".html"), summary.Page);
  return summary;
}

}  // namespace report
