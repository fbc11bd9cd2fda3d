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
  PlayerReport r = BuildPlayerReport(game, t, geometry);
  PlayerReportFiles files;
  r.ChangesText = files.ChangesText = ChangesText(t.Changes, t.Kennung, t.Turn);
  r.FirstMap = t.Changes.FirstMap;
  files.Json = ReportJson(t, r);
  files.Page = PlayerPage(r, picture.Png, files.Json);
  return files;
}

}  // namespace report
