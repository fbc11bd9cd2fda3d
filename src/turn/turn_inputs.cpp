/*
 * Reads and checks a turn's inputs and gathers them into one TurnInputs, so that a fault is told
 * before any empire is played. The map comes first, because the empires, the sightings and the
 * sizes of last turn's files are judged against it; then come the sightings, each empire's history
 * in parallel, the turn's number and the mail. Two lists grow on the way: Read holds the files
 * read, for the manifest, and Names the inputs that no output may replace. A turn that cannot go
 * on yields no value, with the reason in refused, or in nothing when there is no empire to play.
 */
#include "turn/turn_inputs.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include "model/map_image.h"
#include "platform/files.h"
#include "platform/thread_pool.h"
#include "report/player_history.h"
#include "report/turn_summary.h"
#include "rules/empire_stats.h"
#include "rules/ledger.h"
#include "rules/player_map_file.h"
#include "turn/turn_outputs.h"

namespace turn {

namespace {

namespace fs = std::filesystem;

// Looks at the name itself and not through a link, so a link that leads nowhere still counts as
// there.
bool Exists(const std::string& name) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(name, ec));
}

// Reads a file of the previous folder; false after saying why when it is
// there but cannot be read.  bytes stays empty when it is missing.
bool ReadPrevious(const std::string& name, std::size_t limit, std::vector<uint8_t>& bytes,
                  Refusals& refused) {
  // Cleared first, so that an error number left by an earlier call is not told as the reason for
  // this one.
  errno = 0;
  const platform::ReadResult r = platform::ReadPlainFile(name, limit, bytes);
  if (r == platform::ReadResult::Read || r == platform::ReadResult::Missing) return true;
  refused.push_back(FileRefusal(name, platform::ReadFailureText(r, errno)));
  return false;
}

// Refuses a remembering game's turn that does not say whether it goes on
// remembering: last turn's summary tells (a folder without one, or with
// one that does not read as one, tells nothing).
bool CheckRemembering(const TurnRequest& r, Refusals& refused) {
  if (r.Previous.empty()) return true;
  // Either option answers the question, so the summary need not be read.
  if (r.Remember || r.Forget) return true;
  const std::string summary = (fs::path(r.Previous) / "turn.json").string();
  std::vector<uint8_t> bytes;
  constexpr std::size_t Limit = std::size_t{1} << 20;
  // Whatever keeps the summary from being read, a missing file included, lets the turn go on.
  if (platform::ReadPlainFile(summary, Limit, bytes) != platform::ReadResult::Read) return true;
  const std::optional<bool> remembered =
      report::SummaryRemembers({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  if (!remembered || !*remembered) return true;
  refused.push_back(UsageRefusal("the last turn remembered (" + summary +
                                 "): give --remember to go on, or --forget to stop remembering"));
  return false;
}

// What one empire brings from the previous folder, read and checked.
struct Brought {
  rules::EmpireHistory History;
  // History starts out filled with blanks, so these flags alone tell a file that was missing from
  // one that held nothing.
  bool HasVisibility = false, HasLedger = false;
};

// Starts from a blank history and lays over it whichever of last turn's files are there: a missing
// file is no fault, one that is unreadable or of another map size is. It runs for several empires
// at once, so it writes only to its own result and to the read and refused it is given.
std::optional<Brought> ReadHistory(const model::World& full, const TurnRequest& r, char kennung,
                                   std::vector<InputFile>& read, Refusals& refused) {
  Brought b;
  const uint8_t x = full.MapXSize, y = full.MapYSize;
  // Blanks in the world's size, which stand when the files are missing; NumberTheTurn replaces the
  // ledger's turn 0 once the number is known.
  b.History.Explored.assign(rules::VisibSize(x, y), 0);
  b.History.Seen = rules::EmptyLedger(x, y, 0);
  const std::string& previous = r.Previous;
  if (previous.empty()) return b;
  // All three names are checked before the first is read, so that a link to another empire's file
  // is refused and not loaded as this one's.
  if (!r.OtherEmpires)
    for (const char* extension : {".vis", ".seen", ".map"}) {
      const std::string file = InFolder(previous, kennung, extension);
      if (const std::string why = OtherEmpireReason(file, kennung); !why.empty()) {
        refused.push_back(FileRefusal(file, why));
        return std::nullopt;
      }
    }
  const std::string vis = InFolder(previous, kennung, ".vis");
  std::string why;
  switch (rules::ReadVisibilityFile(vis, x, y, b.History.Explored, &why)) {
    case rules::VisibilityRead::Loaded:
      b.HasVisibility = true;
      // Entered without its bytes, so the manifest reads the file itself for the digest.
      read.push_back({vis, {}});
      break;
    case rules::VisibilityRead::Missing:
      break;
    case rules::VisibilityRead::Unreadable:
      // Only a file that is not there means nothing explored; one that
      // cannot be read must not cost the player his exploration.
      refused.push_back(FileRefusal(vis, why));
      return std::nullopt;
    case rules::VisibilityRead::Refused:
      refused.push_back(FileRefusal(vis, rules::VisibilityRefusal(full)));
      return std::nullopt;
  }
  const std::string seen = InFolder(previous, kennung, ".seen");
  std::vector<uint8_t> bytes;
  // One byte more than a ledger has, so that a file that is too long still looks too long to
  // DecodeLedger and is not cut to the right size.
  if (!ReadPrevious(seen, rules::LedgerSize(x, y) + 1, bytes, refused)) return std::nullopt;
  // No bytes can mean a missing file or one of length zero; Exists tells them apart, so an empty
  // ledger is decoded and judged, not passed over as missing.
  if (!bytes.empty() || Exists(seen)) {
    const rules::LedgerFault fault = rules::DecodeLedger(bytes, x, y, b.History.Seen);
    if (fault != rules::LedgerFault::None) {
      refused.push_back(FileRefusal(seen, rules::LedgerFaultText(fault, x, y)));
      return std::nullopt;
    }
    b.HasLedger = true;
    read.push_back({seen, bytes});
    // Without a .vis file the ledger still tells what was explored.
    if (!b.HasVisibility) b.History.Explored = rules::ExploredOf(b.History.Seen);
  }
  const std::string map = InFolder(previous, kennung, ".map");
  // The limit is that of the largest map, not of this world's, so that a map of another size can
  // be decoded and refused by its dimensions below.
  const std::size_t mapLimit = model::MapFileSize(model::MaxMapXSize, model::MaxMapYSize);
  if (!ReadPrevious(map, mapLimit, bytes, refused)) return std::nullopt;
  if (!bytes.empty()) {
    model::World last;
    std::string reason;
    if (!model::DecodeMap(bytes, last, reason)) {
      refused.push_back(FileRefusal(map, "not a map: " + reason));
      return std::nullopt;
    }
    if (last.MapXSize != x || last.MapYSize != y) {
      refused.push_back(FileRefusal(map, "is not a player map of a " + std::to_string(x) + " x " +
                                             std::to_string(y) + " map"));
      return std::nullopt;
    }
    b.History.LastMap = std::move(last);
    // A file that filled the limit may go on: the manifest reads it whole.
    if (bytes.size() == mapLimit) bytes.clear();
    read.push_back({map, std::move(bytes)});
  }
  // His figures of the turns before, from his last report; one that does
  // not read as a report starts the history again.
  const std::string report = InFolder(previous, kennung, ".json");
  // This is 64 MiB. A report that fills it may be longer, so it is entered below without bytes and
  // the manifest reads it whole.
  constexpr std::size_t ReportLimit = std::size_t{64} << 20;
  if (!ReadPrevious(report, ReportLimit, bytes, refused)) return std::nullopt;
  if (!bytes.empty()) {
    b.History.Past =
        report::PastFigures({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    if (bytes.size() == ReportLimit) bytes.clear();
    read.push_back({report, std::move(bytes)});
  }
  return b;
}

// The sightings file, read and parsed for the turn's empires; false after
// saying why.
bool ReadSightings(const std::string& name, TurnInputs& in, Refusals& refused) {
  std::vector<uint8_t> bytes;
  const platform::WholeFile file =
      platform::ReadWholeFile(name, std::size_t{1} << 24, "a sightings file", bytes);
  if (!file.Read()) {
    refused.push_back(FileRefusal(name, file.Why));
    return false;
  }
  // The map and the empires must be set by now, since the sightings are parsed against both.
  rules::SightingsRead sightings = rules::ParseSightings(
      {reinterpret_cast<const char*>(bytes.data()), bytes.size()}, in.Full, in.Empires);
  for (const rules::SightingError& e : sightings.Errors)
    refused.push_back(FileRefusal(name + ":" + std::to_string(e.Line), e.Reason));
  if (!sightings.Errors.empty()) return false;
  in.Sightings = std::move(sightings.Sightings);
  in.Names.push_back(name);
  in.Read.push_back({name, std::move(bytes)});
  return true;
}

// The turn's number and each empire's ledger matched to it; false after
// saying why.
bool NumberTheTurn(const TurnRequest& r, std::vector<Brought>& brought, TurnInputs& in,
                   Refusals& refused) {
  // What each empire brought, a .vis file and the turn of its ledger if it had one; the turn's
  // number is chosen from these and the number asked for.
  std::vector<rules::PreviousFiles> held;
  for (const Brought& b : brought)
    held.push_back({b.HasVisibility,
                    b.HasLedger ? std::optional<uint16_t>(b.History.Seen.Turn) : std::nullopt});
  switch (rules::ChooseTurnNumber(r.Turn, held, in.Number)) {
    case rules::TurnNumberFault::None:
      break;
    case rules::TurnNumberFault::LastTurnPassed:
      refused.push_back(UsageRefusal("the ledgers of --previous are of the last turn, " +
                                     std::to_string(rules::MaxTurn)));
      return false;
    case rules::TurnNumberFault::TooLowForOld:
      refused.push_back(
          UsageRefusal("--turn must be 2 or more when --previous holds visibility files"));
      return false;
  }
  const int turn = in.Number.Turn;
  // Entry i of brought belongs to empire i of in.Empires. For turn 7 a ledger of turn 6 passes and
  // one of turn 7 is refused; this is settled for all empires before any history is moved.
  for (std::size_t i = 0; i < brought.size(); ++i) {
    const Brought& b = brought[i];
    if (b.HasLedger && b.History.Seen.Turn >= turn) {
      refused.push_back(FileRefusal(InFolder(r.Previous, in.Empires[i], ".seen"),
                                    "is the ledger of turn " + std::to_string(b.History.Seen.Turn) +
                                        ", not of a turn before " + std::to_string(turn)));
      return false;
    }
  }
  for (Brought& b : brought) {
    // A blank ledger is dated one turn back, so for turn 7 it is of turn 6.
    if (!b.HasLedger) b.History.Seen.Turn = static_cast<uint16_t>(turn - 1);
    rules::MatchLedger(b.History.Seen, b.History.Explored);
    // Figures of this turn or a later one are dropped, so that the history holds only turns before
    // it: for turn 7 those up to 6 stay.
    std::erase_if(b.History.Past, [turn](const rules::FiguresAt& f) { return f.Turn >= turn; });
    in.Histories.push_back(std::move(b.History));
  }
  return true;
}

}  // namespace

// Follows links, unlike Exists, so a link to a folder is a folder; a name that cannot be looked up
// is not one.
bool IsFolder(const std::string& name) {
  std::error_code ec;
  return fs::is_directory(name, ec);
}

std::string OtherEmpireReason(const std::string& file, char empire) {
  std::error_code ec;
  fs::path named = fs::canonical(file, ec);
  // A file that cannot be resolved, such as a missing one, is judged by the name as given.
  if (ec) named = file;
  const std::string name = named.filename().string();
  // substr throws when it starts past the end, so for an empty name it starts at 0.
  const std::string_view extension =
      std::string_view(name).substr(std::min<std::size_t>(1, name.size()));
  if (name.empty() || !model::IsEmpire(name[0]) || name[0] == empire ||
      (extension != ".vis" && extension != ".seen" && extension != ".map"))
    return {};
  const std::string owner(1, name[0]);
  return (named.filename() == fs::path(file).filename() ? "is " : "leads to " + name + ", ") +
         std::string("empire ") + owner + "'s file, not " + std::string(1, empire) +
         "'s (--other-empire takes it)";
}

std::string InFolder(const std::string& folder, char kennung, std::string_view extension) {
  return (fs::path(folder) / EmpireFile(kennung, extension)).string();
}

// Every file below folder, links as they are (a link to a folder is not
// followed).
std::vector<std::string> FilesBelow(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code ec;
  // Errors of the walk go to ec and do not throw: a folder that cannot be opened at the start
  // gives an empty list, and an error on the way ends the walk with the files found so far.
  for (fs::recursive_directory_iterator
           it(folder, fs::directory_options::skip_permission_denied, ec),
       end;
       !ec && it != end; it.increment(ec))
    if (!it->is_directory(ec) || it->is_symlink(ec)) files.push_back(it->path().string());
  return files;
}

std::optional<TurnInputs> ReadTurnInputs(const TurnRequest& r, Refusals& refused,
                                         std::string& nothing) {
  TurnInputs in;
  std::string reason;
  if (!model::ReadMapFile(r.Map, in.Full, reason)) {
    refused.push_back(FileRefusal(r.Map, reason));
    return std::nullopt;
  }
  if (!r.Previous.empty() && !IsFolder(r.Previous)) {
    std::error_code ec;
    refused.push_back(
        FileRefusal(r.Previous, fs::exists(r.Previous, ec) ? "is not a folder" : "does not exist"));
    return std::nullopt;
  }
  // Empires asked for are taken as given, otherwise the owners of small hexes play. The order of
  // this string is the order of the histories and of the refusals below.
  in.Empires = r.Empires.empty() ? rules::HexOwners(in.Full) : r.Empires;
  // This is no refusal: refused stays as it was, and the caller knows the case by the text in
  // nothing.
  if (in.Empires.empty()) {
    nothing = r.Map + ": no empire owns a small hex, nothing to do";
    return std::nullopt;
  }
  for (const rules::Share& s : r.Shares)
    if (in.Empires.find(s.From) == std::string::npos ||
        in.Empires.find(s.To) == std::string::npos) {
      refused.push_back(UsageRefusal("--share " + std::string(1, s.From) + ":" +
                                     std::string(1, s.To) +
                                     " names an empire that is not in the turn"));
      return std::nullopt;
    }

  // The map is entered first, so it heads the manifest, and without bytes, so the manifest reads
  // it again.
  in.Read.push_back({r.Map, {}});
  in.Names.push_back(r.Map);
  if (!CheckRemembering(r, refused)) return std::nullopt;
  if (!r.Sightings.empty() && !ReadSightings(r.Sightings, in, refused)) return std::nullopt;
  // The names go in whether or not the files exist, so that an output cannot take the place of a
  // missing one either.
  for (char kennung : in.Empires)
    if (!r.Previous.empty())
      for (const char* extension : {".vis", ".seen", ".map"})
        in.Names.push_back(InFolder(r.Previous, kennung, extension));
  // Each empire's files of last turn apart from the others', one job each;
  // then in the empires' order, as read one after the other: the first
  // that fails is the one told.
  struct Read {
    std::optional<Brought> History;
    std::vector<InputFile> Files;
    Refusals Refused;
  };
  std::vector<Read> reads(in.Empires.size());
  // Each job writes only to its own entry, refusals included, so the threads share nothing they
  // change.
  platform::RunJobs(reads.size(), r.Jobs, [&](std::size_t i) {
    reads[i].History = ReadHistory(in.Full, r, in.Empires[i], reads[i].Files, reads[i].Refused);
  });
  std::vector<Brought> brought;
  for (Read& e : reads) {
    if (!e.History) {
      refused.insert(refused.end(), e.Refused.begin(), e.Refused.end());
      return std::nullopt;
    }
    for (InputFile& f : e.Files) in.Read.push_back(std::move(f));
    brought.push_back(std::move(*e.History));
  }
  // Needs every empire's history first, because one number is chosen for all of them from all
  // their ledgers.
  if (!NumberTheTurn(r, brought, in, refused)) return std::nullopt;
  if (!r.Previous.empty()) in.Previous = FilesBelow(r.Previous);
  // The folder may be missing, or be a link to a folder; a link that leads nowhere exists but is
  // no folder, and is refused.
  if (Exists(r.Out) && !IsFolder(r.Out)) {
    refused.push_back(FileRefusal(r.Out, "is not a folder"));
    return std::nullopt;
  }
  // No value can mean a turn without messages or a fault, so refused decides below. That works
  // because each refusal above returns at once, and it needs a caller that passes in an empty
  // list.
  in.Mail = ReadTurnMail(r.Players, r.From, r.Map, r.Game, in.Empires, refused);
  if (!refused.empty()) return std::nullopt;
  if (in.Mail) {
    in.Read.push_back({in.Mail->File, in.Mail->Bytes});
    in.Names.push_back(in.Mail->File);
    // The outbox is used only for messages, so only a turn with mail is refused for it, and here
    // already, before anything is played.
    const std::string outbox = (fs::path(r.Out) / "outbox").string();
    if (Exists(outbox) && !IsFolder(outbox)) {
      refused.push_back(FileRefusal(outbox, "is not a folder"));
      return std::nullopt;
    }
  }
  return in;
}

}  // namespace turn
