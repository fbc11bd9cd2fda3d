#include "report/turn_reports.h"

#include "render/report_picture.h"
#include "report/changes.h"
#include "report/player_page.h"
#include "report/player_report.h"
#include "report/report_json.h"

namespace report {

namespace {

std::string Count(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string GreatHexList(const std::vector<std::pair<uint8_t, uint8_t>>& list) {
  std::string text;
  for (const auto& [gx, gy] : list) text += " " + std::to_string(gx) + "/" + std::to_string(gy);
  return text;
}

// The lines of the summary: how much changed, what was explored first and
// what allies told, each line with its great hexes.
std::vector<std::string> ChangeSummary(const rules::MapChanges& c) {
  std::vector<std::string> lines{Count(c.Count(), "Änderung", "Änderungen") +
                                 " seit der letzten Karte"};
  if (c.NewlyExplored > 0)
    lines.push_back(
        "Zum ersten Mal erkundet: " + Count(c.NewlyExplored, "Kleinfeld", "Kleinfelder") + " in " +
        Count(c.NewGreatHexes.size(), "Großfeld:", "Großfeldern:") + GreatHexList(c.NewGreatHexes));
  if (!c.Hexes.empty())
    lines.push_back("Wieder in Sicht und verändert: " +
                    Count(c.Hexes.size(), "Kleinfeld", "Kleinfelder"));
  if (!c.Places.empty())
    lines.push_back("Orte: " + Count(c.Places.size(), "Ereignis", "Ereignisse"));
  for (const rules::AllyShare& a : c.FromAllies)
    lines.push_back("Von der Karte des Reiches " + std::string(1, a.Ally) + ": " +
                    Count(a.SmallHexes, "Kleinfeld", "Kleinfelder") + " in " +
                    Count(a.GreatHexes.size(), "Großfeld:", "Großfeldern:") +
                    GreatHexList(a.GreatHexes));
  return lines;
}

HexPosition At(model::HexRef h) {
  return {h.GX, h.GY, h.GH};
}

}  // namespace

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
  r.ChangeSummary = ChangeSummary(t.Changes);
  for (const rules::HexChange& h : t.Changes.Hexes) r.Changed.push_back(At(h.At));
  for (const rules::PlaceChange& p : t.Changes.Places) r.Changed.push_back(At(p.At));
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
  summary.Page = PlayerPage(r, picture.Png, picture.Map);
  return files;
}

}  // namespace report
