#include "report/turn_reports.h"

#include "render/report_picture.h"
#include "report/player_page.h"
#include "report/player_report.h"
#include "report/report_json.h"

namespace report {

void AddPlayerReport(const rules::EmpireTurn& t, const std::string& game, int turn, int pictureSize,
                     rules::TurnOutputs& outputs) {
  PictureGeometry picture;
  if (pictureSize > 0 && !t.Picture.empty()) {
    const render::ReportLayout l = render::ReportPictureLayout(t.Frame, pictureSize);
    picture = {l.Width, l.Height, pictureSize, t.Frame};
  }
  const PlayerReport r =
      BuildPlayerReport(game, t.Kennung, turn, t.PlayerMap, t.Visibility, picture);
  const std::string json = ReportJson(r);
  outputs.Add(rules::EmpireFile(t.Kennung, ".json"), json);
  outputs.Add(rules::EmpireFile(t.Kennung, ".html"),
              PlayerPage(r, picture.HexSize > 0 ? t.Picture : std::vector<uint8_t>{}, json));
}

}  // namespace report
