/*
 * Reads turn folders into checked records and joins them into one game's sequence. ReadChronicle
 * works in two rounds: ReadTurnFolder first checks every folder by itself, then the sorted turns
 * are compared with each other. Each round gathers all its refusals before giving up, so that the
 * user sees them together. Within a folder the small helpers turn a missing or unfit JSON value
 * into an empty result, and their callers refuse the file or fall back on a default.
 */
#include "turn/chronicle_folders.h"

#include <algorithm>
#include <filesystem>

#include "model/world.h"
#include "platform/files.h"
#include "report/json_reader.h"

namespace turn {

namespace {

namespace fs = std::filesystem;

// Far above what the largest world's files hold.
constexpr std::size_t FileLimit = 16u << 20;

// The reason carries the bare file name, since ReadChronicle hands the folder to FileRefusal
// separately. On success why is left as it was.
std::optional<report::JsonValue> ReadJson(const std::string& file, std::string& why) {
  std::vector<uint8_t> bytes;
  const platform::WholeFile read = platform::ReadWholeFile(file, FileLimit, "a turn's file", bytes);
  if (!read.Read()) {
    why = fs::path(file).filename().string() + " " + read.Why;
    return std::nullopt;
  }
  std::string parse;
  auto v = report::ParseJson(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), parse);
  if (!v) why = fs::path(file).filename().string() + " is not JSON: " + parse;
  return v;
}

// A missing member and a value that is no integer give the same empty result, so callers need one
// test for both.
std::optional<int64_t> Whole(const report::JsonValue* v) {
  return v ? v->Integer() : std::nullopt;
}

// A blank stands for anything but a single empire letter. ReadEmpires refuses it, while ReadMap
// keeps it as a place without an owner.
char Letter(const report::JsonValue* v) {
  return v && v->IsString() && v->Text().size() == 1 && model::IsEmpire(v->Text()[0]) ? v->Text()[0]
                                                                                      : ' ';
}

// Entries are appended as they pass, so after false out may hold the first few; ReadTurnFolder
// then drops the whole record. An empty list is accepted.
bool ReadEmpires(const report::JsonValue& summary, std::vector<report::EmpireFigures>& out) {
  const report::JsonValue* list = summary.Find("empires");
  if (!list || list->Type() != report::JsonValue::Array) return false;
  for (const report::JsonValue& e : list->Items()) {
    // What the empire holds on the full map, where it differs from what its
    // player's map shows.
    const report::JsonValue* holds =
        e.Find("holds_on_full_map") ? e.Find("holds_on_full_map") : e.Find("holds");
    const auto hexes = holds ? Whole(holds->Find("small_hexes")) : std::nullopt;
    const auto places = holds ? Whole(holds->Find("places")) : std::nullopt;
    const auto explored = Whole(e.Find("explored"));
    const char k = Letter(e.Find("empire"));
    if (k == ' ' || !hexes || !places || !explored || *hexes < 0 || *places < 0 || *explored < 0)
      return false;
    out.push_back({k, *hexes, *explored, *places});
  }
  return true;
}

// These are the marks that PoliticalWorldOf decodes; a new mark has to be added in both places.
bool IsMark(char c) {
  return c == '.' || c == '~' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::optional<report::PoliticalState> ReadMap(const report::JsonValue& m, int turn,
                                              std::string& why) {
  // Set ahead of the checks, so that every early return below carries this reason; it is cleared
  // only at the end.
  why = "political.json is not a map of the turn";
  const report::JsonValue* world = m.Find("world");
  const auto width = world ? Whole(world->Find("width")) : std::nullopt;
  const auto height = world ? Whole(world->Find("height")) : std::nullopt;
  // An empty optional differs from every number, so a map without a turn is refused just like one
  // of another turn.
  if (Whole(m.Find("turn")) != turn || !width || !height || *width < 1 ||
      *width > model::MaxMapXSize || *height < 1 || *height > model::MaxMapYSize)
    return std::nullopt;
  report::PoliticalState s;
  s.Width = static_cast<int>(*width);
  s.Height = static_cast<int>(*height);
  const report::JsonValue* rows = m.Find("owners");
  if (!rows || rows->Items().size() != static_cast<std::size_t>(s.Height)) return std::nullopt;
  for (const report::JsonValue& row : rows->Items()) {
    // Exact row lengths matter because the rows are joined without separators: one short row would
    // shift all later owners in PoliticalWorldOf.
    if (!row.IsString() || row.Text().size() != std::size_t(s.Width) * model::SmallHexes ||
        !std::all_of(row.Text().begin(), row.Text().end(), IsMark))
      return std::nullopt;
    s.Owners += row.Text();
  }
  const report::JsonValue* places = m.Find("places");
  if (!places || places->Type() != report::JsonValue::Array) return std::nullopt;
  for (const report::JsonValue& p : places->Items()) {
    const auto number = Whole(p.Find("number"));
    const auto kind = Whole(p.Find("kind"));
    const report::JsonValue* name = p.Find("name");
    const report::JsonValue* at = p.Find("at");
    // The position is only checked to be a string. PoliticalWorldOf parses it and leaves out a
    // place that lies off the map.
    if (!number || *number < 1 || *number > model::Places || !kind || *kind < 1 || *kind > 6 ||
        !name || !name->IsString() || !at || !at->IsString())
      return std::nullopt;
    s.Places.push_back({static_cast<int>(*number), static_cast<int>(*kind), name->Text(),
                        Letter(p.Find("owner")), at->Text()});
  }
  why.clear();
  return s;
}

}  // namespace

std::optional<report::TurnRecord> ReadTurnFolder(const std::string& folder, std::string& why) {
  std::error_code ec;
  // With an error_code the call does not throw; a path that cannot be examined answers false and
  // is refused here.
  if (!fs::is_directory(folder, ec)) {
    why = "is not a folder";
    return std::nullopt;
  }
  const std::string summaryFile = (fs::path(folder) / "turn.json").string();
  if (!fs::exists(summaryFile, ec)) {
    why = "holds no turn.json: not a turn folder";
    return std::nullopt;
  }
  const std::optional<report::JsonValue> summary = ReadJson(summaryFile, why);
  if (!summary) return std::nullopt;
  report::TurnRecord r;
  r.Folder = folder;
  const auto turn = Whole(summary->Find("turn"));
  // The range test comes first, so the empires are read only for a valid turn number.
  if (!turn || *turn < 1 || *turn > 65535 || !ReadEmpires(*summary, r.Empires)) {
    why = "turn.json is not a turn's summary";
    return std::nullopt;
  }
  r.Turn = static_cast<int>(*turn);
  const std::string mapFile = (fs::path(folder) / "political.json").string();
  // The map is optional, but one that is present and unfit refuses the whole folder instead of
  // passing as a turn without a map.
  if (fs::exists(mapFile, ec)) {
    const std::optional<report::JsonValue> map = ReadJson(mapFile, why);
    if (!map) return std::nullopt;
    r.Map = ReadMap(*map, r.Turn, why);
    if (!r.Map) return std::nullopt;
  }
  return r;
}

// The list must come in empty, as refusals already in it also end the reading. No folders at all
// give a chronicle without turns.
std::optional<report::ChronicleData> ReadChronicle(const std::vector<std::string>& folders,
                                                   Refusals& refused) {
  report::ChronicleData c;
  for (const std::string& folder : folders) {
    std::string why;
    if (auto r = ReadTurnFolder(folder, why))
      c.Turns.push_back(std::move(*r));
    else
      refused.push_back(FileRefusal(folder, why));
  }
  if (!refused.empty()) return std::nullopt;
  // Sorting makes equal turns neighbours, which the checks below rely on. Being stable, it names
  // the folder given later as the duplicate of the earlier one.
  std::stable_sort(c.Turns.begin(), c.Turns.end(),
                   [](const auto& a, const auto& b) { return a.Turn < b.Turn; });
  // Points into c.Turns, which must not grow or be reordered from here on.
  const report::TurnRecord* world = nullptr;  // the first with a map
  for (std::size_t i = 0; i < c.Turns.size(); ++i) {
    const report::TurnRecord& t = c.Turns[i];
    if (i > 0 && c.Turns[i - 1].Turn == t.Turn)
      refused.push_back(FileRefusal(
          t.Folder, "holds turn " + std::to_string(t.Turn) + " too, as " + c.Turns[i - 1].Folder));
    // Sizes are compared with the first turn that has a map, not with the previous turn, which may
    // have none.
    if (t.Map && world &&
        (t.Map->Width != world->Map->Width || t.Map->Height != world->Map->Height))
      refused.push_back(FileRefusal(
          t.Folder, "is a turn of a " + std::to_string(t.Map->Width) + " x " +
                        std::to_string(t.Map->Height) + " map, not of the " +
                        std::to_string(world->Map->Width) + " x " +
                        std::to_string(world->Map->Height) + " map of " + world->Folder));
    if (t.Map && !world) world = &t;
    // Turns 3 and 6 add 4 and 5; equal or consecutive turns add nothing. Turns before the first
    // folder are not counted as missing.
    if (i > 0)
      for (int n = c.Turns[i - 1].Turn + 1; n < t.Turn; ++n) c.Missing.push_back(n);
  }
  if (!refused.empty()) return std::nullopt;
  return c;
}

}  // namespace turn
