/*
 * Makes one empire's JSON, change list and page in memory. The report is built first, then
 * completed with the changes, and only then handed to the writers, as PlayerPage takes them from
 * it.
 */
#include "report/turn_reports.h"

#include "render/report_picture.h"
#include "report/changes.h"
#include "report/player_page.h"
#include "report/player_report.h"
#include "report/report_json.h"

namespace report {

namespace {

HexPosition At(model::HexRef h) {
  return {h.GX, h.GY, h.GH};
}

}  // namespace

PlayerReportFiles MakePlayerReport(const rules::EmpireTurn& t, const PlayerPicture& picture,
                                   const std::string& game) {
  PictureGeometry geometry;
  // Without a PNG the geometry stays at its zeros, which tells BuildPlayerReport that there is no
  // picture.
  if (picture.HexSize > 0 && !picture.Png.empty()) {
    const render::ReportLayout l = render::ReportPictureLayout(picture.Frame, picture.HexSize);
    geometry = {l.Width, l.Height, picture.HexSize, picture.Frame};
  }
  PlayerReport r = BuildPlayerReport(game, t, geometry);
  PlayerReportFiles files;
  r.ChangesText = files.ChangesText = ChangesText(t.Changes, t.Kennung, t.Turn);
  r.FirstMap = t.Changes.FirstMap;
  // Positions are not merged: one in both lists is entered twice.
  for (const rules::HexChange& h : t.Changes.Hexes) r.Changed.push_back(At(h.At));
  for (const rules::PlaceChange& p : t.Changes.Places) r.Changed.push_back(At(p.At));
  files.Json = ReportJson(t, r);
  files.Page = PlayerPage(r, picture.Png, picture.Map);
  return files;
}

}  // namespace report
