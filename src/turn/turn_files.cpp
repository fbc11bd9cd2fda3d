/*
 * Encodes each empire's played turn and reports into named file contents and joins them with the
 * game master's four files into one ordered list. The empires are encoded in parallel, each into a
 * list of its own, and those lists are joined afterwards, so the order does not depend on which
 * job ends first.
 */
#include "turn/turn_files.h"

#include <utility>

#include "model/map_image.h"
#include "platform/thread_pool.h"
#include "rules/empire_stats.h"
#include "rules/ledger.h"
#include "rules/player_map_file.h"

namespace turn {

namespace {

// One empire's files, in their order.
TurnOutputs EmpireOutputs(EmpireFiles& e) {
  TurnOutputs outputs;
  const rules::EmpireTurn& t = e.Turn;
  const char k = t.Kennung;
  outputs.Add(EmpireFile(k, ".map"), model::EncodeMap(t.PlayerMap));
  // An empty PNG means that no picture was made, and the empire then has no .png in the list.
  if (!e.Picture.Png.empty()) outputs.Add(EmpireFile(k, ".png"), std::move(e.Picture.Png));
  // The figures must have been counted before the files are listed; nothing here counts them.
  outputs.Add(EmpireFile(k, ".txt"), rules::StatsReportText(t.PlayerMap, t.Figures.Stats));
  outputs.Add(EmpireFile(k, ".vis"),
              rules::EncodeVisibility(t.PlayerMap.MapXSize, t.PlayerMap.MapYSize, t.Visibility));
  outputs.Add(EmpireFile(k, ".seen"), rules::EncodeLedger(t.Seen));
  outputs.Add(EmpireFile(k, ".changes.txt"), e.Report.ChangesText);
  outputs.Add(EmpireFile(k, ".json"), e.Report.Json);
  outputs.Add(EmpireFile(k, ".html"), e.Report.Page);
  if (e.Message) outputs.Add(OutboxFile(k), std::move(*e.Message));
  return outputs;
}

}  // namespace

TurnOutputs TurnFiles(std::vector<EmpireFiles>& empires, MasterFiles& master, int jobs) {
  // Each empire's files are encoded apart from the others'.
  std::vector<TurnOutputs> of(empires.size());
  // Each job fills only its own slot of a vector sized beforehand, so the jobs need no lock.
  platform::RunJobs(empires.size(), jobs,
                    [&](std::size_t i) { of[i] = EmpireOutputs(empires[i]); });
  TurnOutputs outputs;
  for (TurnOutputs& o : of) outputs.Add(std::move(o));
  outputs.Add("turn.json", master.SummaryJson);
  outputs.Add("turn.txt", master.SummaryText);
  outputs.Add("political.json", master.Political);
  outputs.Add("index.html", master.Page);
  return outputs;
}

}  // namespace turn
