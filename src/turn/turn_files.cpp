#include "turn/turn_files.h"

#include <utility>

#include "model/map_image.h"
#include "rules/empire_stats.h"
#include "rules/ledger.h"
#include "rules/player_map_file.h"

namespace turn {

TurnOutputs TurnFiles(std::vector<EmpireFiles>& empires, MasterFiles& master) {
  TurnOutputs outputs;
  for (EmpireFiles& e : empires) {
    const rules::EmpireTurn& t = e.Turn;
    const char k = t.Kennung;
    outputs.Add(EmpireFile(k, ".map"), model::EncodeMap(t.PlayerMap));
    if (!e.Picture.Png.empty()) outputs.Add(EmpireFile(k, ".png"), std::move(e.Picture.Png));
    outputs.Add(EmpireFile(k, ".txt"), rules::StatsReportText(t.PlayerMap, t.Figures.Stats));
    outputs.Add(EmpireFile(k, ".vis"),
                rules::EncodeVisibility(t.PlayerMap.MapXSize, t.PlayerMap.MapYSize, t.Visibility));
    outputs.Add(EmpireFile(k, ".seen"), rules::EncodeLedger(t.Seen));
    outputs.Add(EmpireFile(k, ".changes.txt"), e.Report.ChangesText);
    outputs.Add(EmpireFile(k, ".json"), e.Report.Json);
    outputs.Add(EmpireFile(k, ".html"), e.Report.Page);
    if (e.Message) outputs.Add(OutboxFile(k), std::move(*e.Message));
  }
  outputs.Add("turn.json", master.SummaryJson);
  outputs.Add("turn.txt", master.SummaryText);
  outputs.Add("political.json", master.Political);
  outputs.Add("index.html", master.Page);
  return outputs;
}

}  // namespace turn
