#include "report/turn_reports.h"

#include "render/report_picture.h"
#include "report/changes.h"
#include "report/player_page.h"
#include "report/player_report.h"
#include "report/report_json.h"

namespace report {

PlayerReportFiles MakePlayerReport(const rules::EmpireTurn& t, const PlayerPicture& picture,
                                   const std::string& game) {
  PictureGeometry geometry;
  if (picture.HexSize > 0 && !picture.Png.empty()) {
    const render::ReportLayout l = render::ReportPictureLayout(picture.Frame, picture.HexSize);
    geometry = {l.Width, l.Height, picture.HexSize, picture.Frame};
  }
  PlayerReport r = BuildPlayerReport(game, t.Kennung, t.Turn, t.PlayerMap, t.Visibility, t.InSight,
                                     t.Seen.LastSeen, geometry);
  PlayerReportFiles files;
  r.ChangesText = files.ChangesText = ChangesText(t.Changes, t.Kennung, t.Turn);
  r.FirstMap = t.Changes.FirstMap;
  files.Json = ReportJson(t, r);
  ReportSummary& summary = files.Summary;
  summary.Kennung = t.Kennung;
  summary.Explored = r.Explored;
  summary.SmallHexes = static_cast<std::size_t>(r.MapXSize) * r.MapYSize * model::SmallHexes;
  for (const Holding& h : r.Terrains) summary.OwnHexes += h.Count;
  summary.OwnPlaces = r.OwnPlaces.size();
  summary.InSight = t.InSightCount;
  summary.Changes = t.Changes.Count();
  summary.FirstMap = t.Changes.FirstMap;
  for (const Holding& h : r.OwnMines) summary.OwnMines += h.Count;
  summary.Page = PlayerPage(r, picture.Png, files.Json);
  return files;
}

}  // namespace report
