/*
 * Makes an empire's page, JSON and changes text from its turn, and adds the first two to the
 * turn's files. MakePlayerReport reads the turn and returns its results by value, leaving the
 * outputs to AddPlayerReport. Its steps depend on each other: the report is completed before the
 * page is made from it, and the JSON comes before the page that carries it.
 */
#include "report/turn_reports.h"

#include "render/report_picture.h"
#include "report/changes.h"
#include "report/player_page.h"
#include "report/player_report.h"
#include "report/report_json.h"

namespace report {

PlayerReportFiles MakePlayerReport(const rules::EmpireTurn& t, const std::string& game,
                                   int pictureSize) {
  PictureGeometry picture;
  // A size without picture bytes counts as no picture, so HexSize stays 0 and no small hex gets a
  // position.
  if (pictureSize > 0 && !t.Picture.empty()) {
    const render::ReportLayout l = render::ReportPictureLayout(t.Frame, pictureSize);
    picture = {l.Width, l.Height, pictureSize, t.Frame};
  }
  PlayerReport r = BuildPlayerReport(game, t.Kennung, t.Turn, t.PlayerMap, t.Visibility, t.InSight,
                                     t.Seen.LastSeen, picture);
  PlayerReportFiles files;
  r.ChangesText = files.ChangesText = ChangesText(t.Changes, t.Kennung, t.Turn);
  r.FirstMap = t.Changes.FirstMap;
  files.Json = ReportJson(t, r);
  ReportSummary& summary = files.Summary;
  summary.Kennung = t.Kennung;
  summary.Explored = r.Explored;
  // Casting the first factor makes the whole product a size_t instead of an int.
  summary.SmallHexes = static_cast<std::size_t>(r.MapXSize) * r.MapYSize * model::SmallHexes;
  for (const Holding& h : r.Terrains) summary.OwnHexes += h.Count;
  summary.OwnPlaces = r.OwnPlaces.size();
  summary.InSight = t.InSightCount;
  summary.Changes = t.Changes.Count();
  summary.FirstMap = t.Changes.FirstMap;
  for (const Holding& h : r.OwnMines) summary.OwnMines += h.Count;
  summary.Page = PlayerPage(r, t.Picture, files.Json);
  return files;
}

// The changes text is not added here; it stays in f for the caller.
void AddPlayerReport(const PlayerReportFiles& f, rules::TurnOutputs& outputs) {
  outputs.Add(rules::EmpireFile(f.Summary.Kennung, ".json"), f.Json);
  outputs.Add(rules::EmpireFile(f.Summary.Kennung, ".html"), f.Summary.Page);
}

ReportSummary AddPlayerReport(const rules::EmpireTurn& t, const std::string& game, int pictureSize,
                              rules::TurnOutputs& outputs) {
  PlayerReportFiles f = MakePlayerReport(t, game, pictureSize);
  AddPlayerReport(f, outputs);
  // A member of a local is not moved by itself on return, so without std::move the page would be
  // copied.
  return std::move(f.Summary);
}

}  // namespace report
