#include "turn/turn.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>
#include <utility>

#include "graph/graph.h"
#include "model/world.h"
#include "platform/files.h"
#include "platform/folder_lock.h"
#include "platform/sha256.h"
#include "platform/thread_pool.h"
#include "render/map_window.h"
#include "render/political_picture.h"
#include "render/world_picture.h"
#include "report/mail.h"
#include "report/master_map.h"
#include "report/master_page.h"
#include "report/outbox.h"
#include "report/political_json.h"
#include "report/turn_summary.h"
#include "rules/alliance.h"
#include "rules/empire_stats.h"
#include "turn/chronicle_folders.h"
#include "turn/turn_files.h"
#include "turn/turn_folder.h"
#include "turn/turn_jobs.h"

namespace turn {

namespace {

namespace fs = std::filesystem;

// A relative path as a link: every byte but letters, digits, "-._~" and
// the slashes percent-encoded, so that no name can end or change the link.
std::string UrlPath(const fs::path& p) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string url;
  for (const unsigned char c : p.generic_string()) {
    if (std::isalnum(c) ||
        std::string_view("-._~/").find(static_cast<char>(c)) != std::string_view::npos) {
      url += static_cast<char>(c);
    } else {
      url += '%';
      url += Hex[c >> 4];
      url += Hex[c & 15];
    }
  }
  return url;
}

// The game master's world: the political map as a PNG and the page's
// vector map of it.
struct MasterPicture {
  std::vector<uint8_t> Png;
  render::PictureSize Size{0, 0};
  std::string MapJson;
};

// The empires' pictures with the game master's world drawn beside them on
// the same threads, its PNG deflated in bands on them after.
std::vector<EmpirePicture> MakeAllPictures(const TurnRequest& r, const TurnInputs& in,
                                           const std::vector<rules::EmpireTurn>& played,
                                           MasterPicture& world) {
  platform::Surface map(0, 0);
  const std::function<void()> master[] = {
      [&] {
        map = render::PoliticalPicture(in.Full, r.PictureSize, report::PoliticalLegend(in.Full));
      },
      [&] {
        std::vector<const rules::EmpireTurn*> turns;
        for (const rules::EmpireTurn& t : played) turns.push_back(&t);
        world.MapJson = report::MasterMapJson(in.Full, turns, r.PictureSize);
      }};
  std::vector<EmpirePicture> pictures = MakePictures(played, r.PictureSize, r.Jobs, master);
  if (r.PictureSize > 0) {
    world.Size = {map.Width, map.Height};
    world.Png = render::EncodePoliticalPng(std::move(map), 1, r.Jobs);
  }
  return pictures;
}

// The game master's page: every empire's figures and the whole world.
std::string MasterPageOf(const TurnRequest& r, const TurnInputs& in,
                         const std::vector<report::EmpireSummary>& summaries,
                         const MasterPicture& world) {
  // Last turn's summary and page, where --previous holds them.
  report::LastTurn last;
  std::optional<report::TurnRecord> summary;
  if (!r.Previous.empty()) {
    std::string why;
    summary = ReadTurnFolder(r.Previous, why);
    if (summary) last.Summary = &*summary;
    std::error_code ec;
    const fs::path page = fs::absolute(fs::path(r.Previous) / "index.html", ec).lexically_normal();
    if (fs::exists(page, ec))
      last.Page = UrlPath(page.lexically_relative(fs::absolute(r.Out, ec).lexically_normal()));
  }
  return report::MasterPage(r.Game, in.Number.Turn, summaries, world.Png, world.Size.Width,
                            world.Size.Height, last, world.MapJson);
}

// The names are looked up on a few threads only: the look-ups meet in the
// same folders' entries, and on many threads they wait for one another
// longer than one thread would take.
constexpr int NameCheckThreads = 4;

// Refuses outputs that would replace an input or one another, or that
// cannot be written, before anything is.
bool CheckOutputs(const TurnRequest& r, const TurnInputs& in, const TurnOutputs& outputs,
                  Refusals& refused) {
  const int threads = std::min(r.Jobs, NameCheckThreads);
  if (const auto clash = FindOutputClash(r.Out, outputs, in.Names, threads)) {
    if (clash->OtherIsInput && platform::SameFile(clash->Other, r.Map))
      refused.push_back(
          FileRefusal(r.Out, "holds the map itself, which " + clash->Output + " would replace"));
    else
      refused.push_back(FileRefusal(
          clash->Output, clash->OtherIsInput ? "leads to " + clash->Other + ", an input of the turn"
                                             : "leads to the same file as " + clash->Other));
    return false;
  }
  // Last turn's folder stays as it was, inputs of this turn or not.
  if (const auto clash = FindOutputClash(r.Out, outputs, in.Previous, threads)) {
    refused.push_back(
        FileRefusal(clash->Output, "leads to " + clash->Other + ", a file of --previous"));
    return false;
  }
  if (const auto target = FindRefusedTarget(r.Out, outputs, threads)) {
    refused.push_back(
        FileRefusal(target->File, "cannot be written: " + platform::WriteErrorText(target->Error)));
    return false;
  }
  return true;
}

// Holds the folder for this turn: a turn that another running turn holds
// it for is refused at once.
bool HoldFolder(platform::FolderLock& lock, const std::string& folder, Refusals& refused) {
  switch (lock.Take(folder)) {
    case platform::FolderLock::Result::Taken:
      return true;
    case platform::FolderLock::Result::Held:
      refused.push_back(FileRefusal(folder, "another turn is writing into it"));
      return false;
    case platform::FolderLock::Result::Failed:
      break;
  }
  refused.push_back(FileRefusal(folder, "cannot be locked: " + std::string(std::strerror(errno))));
  return false;
}

// Makes folder unless it is there (another turn may have made it since).
bool MakeFolder(const std::string& folder, Refusals& refused) {
  std::error_code ec;
  if (IsFolder(folder) || fs::create_directory(folder, ec) || IsFolder(folder)) return true;
  refused.push_back(
      FileRefusal(folder, "cannot be made: " + (ec ? ec.message() : "it is not a folder")));
  return false;
}

// Writes the folder (and the outbox in it when there are messages).
bool Commit(const TurnRequest& r, const TurnInputs& in, const TurnOutputs& outputs,
            platform::FolderLock& lock, Refusals& refused) {
  std::string manifest, unreadable, why;
  if (!ManifestText(r.Out, outputs, in.Read, manifest, unreadable, why, r.Jobs)) {
    refused.push_back(FileRefusal(unreadable, why));
    return false;
  }
  if (!MakeFolder(r.Out, refused) || !HoldFolder(lock, r.Out, refused)) return false;
  const std::string outbox = (fs::path(r.Out) / "outbox").string();
  if (in.Mail && !MakeFolder(outbox, refused)) return false;
  if (const auto failed = CommitTurnFolder(r.Out, outputs, manifest, r.Jobs, r.AfterStep)) {
    refused.push_back(
        FileRefusal(failed->File, "cannot be written: " + platform::WriteErrorText(failed->Error)));
    return false;
  }
  return true;
}

// The SHA-256 of the input read as name, empty when none was.
std::string DigestOf(const TurnInputs& in, const std::string& name) {
  if (name.empty()) return {};
  for (const InputFile& f : in.Read)
    if (f.Name == name) return platform::Sha256Hex(f.Bytes);
  return {};
}

}  // namespace

TurnResult PlayTurn(const TurnRequest& r) {
  TurnResult result;
  // Held from the start when the folder is there, else from when it is made.
  platform::FolderLock lock;
  if (IsFolder(r.Out) && !HoldFolder(lock, r.Out, result.Refused)) return result;
  std::string nothing;
  std::optional<TurnInputs> read = ReadTurnInputs(r, result.Refused, nothing);
  if (!read) {
    if (!nothing.empty()) result.Told = "tarchart: " + nothing + "\n";
    return result;
  }
  TurnInputs& in = *read;
  if (r.PictureSize > 0) graph::LoadFonts(graph::FontFolder());
  const int turn = in.Number.Turn;
  const rules::TurnRules how{static_cast<uint16_t>(turn), r.Remember, r.Forget};
  std::vector<rules::EmpireTurn> played =
      PlayEmpireTurns(in.Full, in.Empires, how, std::move(in.Histories), in.Sightings, r.Jobs);
  rules::ShareMaps(played, r.Shares, in.Full);
  MasterPicture world;
  std::vector<EmpirePicture> pictures = MakeAllPictures(r, in, played, world);
  for (std::size_t i = 0; i < played.size(); ++i)
    if (!pictures[i].Failure.empty()) {
      result.Refused.push_back(FileRefusal(InFolder(r.Out, played[i].Kennung, ".png"),
                                           "cannot be made: " + pictures[i].Failure));
      return result;
    }

  // The figures, reports and messages, each empire's apart from the
  // others: counted once, on the maps as the players receive them.
  std::vector<EmpireFiles> empires(played.size());
  platform::RunJobs(played.size(), r.Jobs, [&](std::size_t i) {
    EmpireFiles& e = empires[i];
    played[i].Figures = rules::CountFigures(played[i], in.Full);
    e.Picture = std::move(pictures[i].Picture);
    e.Report = report::MakePlayerReport(played[i], e.Picture, r.Game);
    if (const report::PlayerEntry* p =
            in.Mail ? ListedPlayer(*in.Mail, played[i].Kennung) : nullptr) {
      const report::MailMessage m =
          report::PlayerMessage(in.Mail->Sender, *p, played[i], e.Picture.Png, e.Report.Page);
      e.Message = report::MailText(m);
      e.Sent = {true, p->Name, p->Address, OutboxFile(played[i].Kennung), e.Message->size(), {}};
      for (const report::Attachment& a : m.Attachments)
        e.Sent.Attachments.push_back({a.FileName, a.Bytes.size()});
    }
    e.Turn = std::move(played[i]);
  });

  const std::string owners = rules::Owners(in.Full);
  std::vector<report::EmpireSummary> summaries;
  for (const EmpireFiles& e : empires) {
    const std::string k(1, e.Turn.Kennung);
    const bool ownsNothing = owners.find(e.Turn.Kennung) == std::string::npos;
    summaries.push_back(report::SummaryOf(e.Turn, ownsNothing));
    if (in.Mail) summaries.back().Message = e.Sent;
    if (ownsNothing) result.Told += "tarchart: turn: empire " + k + " owns nothing\n";
    if (in.Mail && !e.Message)
      result.Told += "tarchart: turn: empire " + k + ": not in " + in.Mail->File + ", no message\n";
    const rules::EmpireFigures& f = e.Turn.Figures;
    result.Told += "tarchart: turn: empire " + k + ": " + std::to_string(f.Explored) + " of " +
                   std::to_string(f.WorldHexes) + " small hexes explored\n";
  }
  const report::TurnInputs summaryInputs{r.Map,
                                         r.Previous,
                                         r.Sightings,
                                         in.Mail ? in.Mail->File : std::string(),
                                         r.Shares,
                                         in.Number.OldGame,
                                         r.Remember,
                                         r.Forget,
                                         DigestOf(in, r.Sightings),
                                         in.Mail ? DigestOf(in, in.Mail->File) : std::string()};
  MasterFiles master{report::TurnJson(turn, summaryInputs, summaries),
                     report::TurnText(turn, summaryInputs, summaries),
                     report::PoliticalJson(turn, in.Full), MasterPageOf(r, in, summaries, world)};
  const TurnOutputs outputs = TurnFiles(empires, master, r.Jobs);
  if (!CheckOutputs(r, in, outputs, result.Refused) ||
      !Commit(r, in, outputs, lock, result.Refused))
    result.Told.clear();
  return result;
}

}  // namespace turn
