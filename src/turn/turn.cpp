#include "turn/turn.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "graph/graph.h"
#include "model/world.h"
#include "platform/files.h"
#include "platform/thread_pool.h"
#include "render/map_window.h"
#include "render/world_picture.h"
#include "report/master_page.h"
#include "report/political_json.h"
#include "report/turn_summary.h"
#include "rules/alliance.h"
#include "rules/empire_stats.h"
#include "turn/turn_files.h"
#include "turn/turn_folder.h"
#include "turn/turn_jobs.h"

namespace turn {

namespace {

namespace fs = std::filesystem;

// The game master's page: every empire's figures and the whole world.
std::string MasterPageOf(const TurnRequest& r, const TurnInputs& in,
                         const std::vector<report::ReportSummary>& reports) {
  std::vector<uint8_t> world;
  render::PictureSize size{0, 0};
  if (r.PictureSize > 0) {
    world = render::WorldPng(in.Full, r.PictureSize, true);
    size = render::WorldPictureSize(in.Full, r.PictureSize);
  }
  return report::MasterPage(r.Game, in.Number.Turn, reports, world, size.Width, size.Height);
}

// Refuses outputs that would replace an input or one another, or that
// cannot be written, before anything is.
bool CheckOutputs(const TurnRequest& r, const TurnInputs& in, const TurnOutputs& outputs,
                  Refusals& refused) {
  if (const auto clash = FindOutputClash(r.Out, outputs, in.Names)) {
    if (clash->OtherIsInput && platform::SameFile(clash->Other, r.Map))
      refused.push_back(
          FileRefusal(r.Out, "holds the map itself, which " + clash->Output + " would replace"));
    else
      refused.push_back(FileRefusal(
          clash->Output, clash->OtherIsInput ? "leads to " + clash->Other + ", an input of the turn"
                                             : "leads to the same file as " + clash->Other));
    return false;
  }
  if (const auto target = FindRefusedTarget(r.Out, outputs)) {
    refused.push_back(
        FileRefusal(target->File, "cannot be written: " + platform::WriteErrorText(target->Error)));
    return false;
  }
  return true;
}

// Writes the folder (and the outbox in it when there are messages).
bool Commit(const TurnRequest& r, const TurnInputs& in, const TurnOutputs& outputs,
            Refusals& refused) {
  std::string manifest, unreadable;
  if (!ManifestText(r.Out, outputs, in.Read, manifest, unreadable, r.Jobs)) {
    refused.push_back(FileRefusal(unreadable, "cannot be read"));
    return false;
  }
  std::error_code ec;
  if (!IsFolder(r.Out) && !fs::create_directory(r.Out, ec)) {
    refused.push_back(FileRefusal(r.Out, "cannot be made: " + ec.message()));
    return false;
  }
  const std::string outbox = (fs::path(r.Out) / "outbox").string();
  if (in.Mail && !IsFolder(outbox) && !fs::create_directory(outbox, ec)) {
    refused.push_back(FileRefusal(outbox, "cannot be made: " + ec.message()));
    return false;
  }
  if (const auto failed = CommitTurnFolder(r.Out, outputs, manifest, r.AfterStep)) {
    refused.push_back(
        FileRefusal(failed->File, "cannot be written: " + platform::WriteErrorText(failed->Error)));
    return false;
  }
  return true;
}

}  // namespace

TurnResult PlayTurn(const TurnRequest& r) {
  TurnResult result;
  std::string nothing;
  std::optional<TurnInputs> read = ReadTurnInputs(r, result.Refused, nothing);
  if (!read) {
    if (!nothing.empty()) result.Told = "tarchart: " + nothing + "\n";
    return result;
  }
  TurnInputs& in = *read;
  if (r.PictureSize > 0) graph::LoadFonts(graph::FontFolder());
  const int turn = in.Number.Turn;
  const rules::TurnRules how{static_cast<uint16_t>(turn), r.Remember};
  std::vector<rules::EmpireTurn> played =
      PlayEmpireTurns(in.Full, in.Empires, how, std::move(in.Histories), in.Sightings, r.Jobs);
  rules::ShareMaps(played, r.Shares);
  std::vector<EmpirePicture> pictures = MakePictures(played, r.PictureSize, r.Jobs);
  for (std::size_t i = 0; i < played.size(); ++i)
    if (!pictures[i].Failure.empty()) {
      result.Refused.push_back(FileRefusal(InFolder(r.Out, played[i].Kennung, ".png"),
                                           "cannot be made: " + pictures[i].Failure));
      return result;
    }

  // The reports and messages, each empire's apart from the others.
  std::vector<EmpireFiles> empires(played.size());
  platform::RunJobs(played.size(), r.Jobs, [&](std::size_t i) {
    EmpireFiles& e = empires[i];
    e.Picture = std::move(pictures[i].Picture);
    e.Report = report::MakePlayerReport(played[i], e.Picture, r.Game);
    if (const report::PlayerEntry* p =
            in.Mail ? ListedPlayer(*in.Mail, played[i].Kennung) : nullptr)
      e.Message =
          report::MessageText(in.Mail->Sender, *p, played[i], e.Picture.Png, e.Report.Summary);
    e.Turn = std::move(played[i]);
  });

  const std::string owners = rules::Owners(in.Full);
  const std::size_t smallHexes =
      std::size_t{in.Full.MapXSize} * in.Full.MapYSize * model::SmallHexes;
  std::vector<report::EmpireSummary> summaries;
  std::vector<report::ReportSummary> reports;
  for (const EmpireFiles& e : empires) {
    const std::string k(1, e.Turn.Kennung);
    const bool ownsNothing = owners.find(e.Turn.Kennung) == std::string::npos;
    summaries.push_back(report::SummaryOf(e.Turn, ownsNothing));
    if (ownsNothing) result.Told += "tarchart: turn: empire " + k + " owns nothing\n";
    if (in.Mail && !e.Message)
      result.Told += "tarchart: turn: empire " + k + ": not in " + in.Mail->File + ", no message\n";
    reports.push_back(e.Report.Summary);
    result.Told += "tarchart: turn: empire " + k + ": " + std::to_string(e.Turn.Explored) + " of " +
                   std::to_string(smallHexes) + " small hexes explored\n";
  }
  const report::TurnInputs summaryInputs{r.Map, r.Previous, r.Sightings, in.Number.OldGame,
                                         r.Remember};
  MasterFiles master{report::TurnJson(turn, summaryInputs, summaries),
                     report::TurnText(turn, summaryInputs, summaries),
                     report::PoliticalJson(turn, in.Full), MasterPageOf(r, in, reports)};
  const TurnOutputs outputs = TurnFiles(empires, master);
  if (!CheckOutputs(r, in, outputs, result.Refused) || !Commit(r, in, outputs, result.Refused))
    result.Told.clear();
  return result;
}

}  // namespace turn
