/*
 * Turns a game's turn folders into a page, a CSV and a JSON text, all held in memory.
 * MakeChronicle reads the folders first and stops if anything is refused; gaps and turns without a
 * map only add a note. The maps are then drawn on several threads, each from a small world rebuilt
 * out of the stored owner marks, so that the political renderer can draw it.
 */
#include "turn/chronicle.h"

#include <cstdio>

#include "geometry/hex_layout.h"
#include "graph/graph.h"
#include "platform/cp437.h"
#include "platform/thread_pool.h"
#include "render/political_picture.h"
#include "report/chronicle_events.h"
#include "report/chronicle_page.h"
#include "report/chronicle_series.h"
#include "turn/chronicle_folders.h"

namespace turn {

namespace {

// A lowland and a sea code: the political map tells land from sea only.
constexpr uint8_t Land = 0x22, Sea = 0x00;

constexpr int MapLevel = 6;

// The result runs parallel to data.Turns: a turn without a map keeps a default entry, so index i
// means the same turn in both.
std::vector<report::ChronicleMap> Maps(const report::ChronicleData& data, int jobs) {
  std::vector<report::ChronicleMap> maps(data.Turns.size());
  graph::LoadFonts(graph::FontFolder());
  // Each job writes only its own, already allocated element, so the jobs need no lock among
  // themselves.
  platform::RunJobs(maps.size(), jobs, [&](std::size_t i) {
    const auto& map = data.Turns[i].Map;
    if (!map) return;
    const model::World w = PoliticalWorldOf(*map);
    // The page's legend names the colours; letters would not read at this size.
    platform::Surface picture = render::PoliticalPicture(
        w, ChronicleHexSize(), {}, {.Letters = false, .SmallHexLines = false});
    // The size must be taken before the picture is moved into the encoder.
    maps[i].Width = picture.Width;
    maps[i].Height = picture.Height;
    // Thirty maps must fit a page of a few megabytes: packed hard.
    maps[i].Png = render::EncodePoliticalPng(std::move(picture), MapLevel);
  });
  return maps;
}

}  // namespace

int ChronicleHexSize() {
  return geometry::HexSize[0];
}

model::World PoliticalWorldOf(const report::PoliticalState& s) {
  model::World w;
  model::SetUpBlocks(w, static_cast<uint8_t>(s.Width), static_cast<uint8_t>(s.Height));
  for (int i = 1; i <= model::Places; ++i) model::FreePlace(w.Orte[i]);
  std::size_t at = 0;
  for (int gy = 1; gy <= s.Height; ++gy)
    for (int gx = 1; gx <= s.Width; ++gx)
      for (int n = 1; n <= model::SmallHexes; ++n) {
        // Owners holds the rows end to end without separators, so the loops must run by row,
        // column, then small hex. Marks past its end count as unowned sea.
        const char c = at < s.Owners.size() ? s.Owners[at] : '~';
        ++at;
        model::HexFeld& h = model::Cell(w, gx, gy, n);
        // 'C' is land of empire C, 'c' is sea of empire C, '.' is unowned land and '~' unowned
        // sea.
        const bool land = c == '.' || (c >= 'A' && c <= 'Z');
        h.Terrain = land ? Land : Sea;
        h.Besitzer = c >= 'A' && c <= 'Z'   ? c
                     : c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A')
                                            : ' ';
      }
  for (const report::PlaceState& p : s.Places) {
    int gx = 0, gy = 0, n = 0;
    char end = 0;
    // The trailing %c catches leftovers: "3/4:2" converts three fields and passes, "3/4:2x"
    // converts four and the place is skipped.
    if (std::sscanf(p.At.c_str(), "%d/%d:%d%c", &gx, &gy, &n, &end) != 3 || gx < 1 ||
        gx > s.Width || gy < 1 || gy > s.Height || n < 1 || n > model::SmallHexes)
      continue;
    // The number is an index here and must be 1 to model::Places, which ReadMap checks.
    model::Ort& o = w.Orte[p.Number];
    o = {static_cast<uint8_t>(p.Kind), p.Owner,
         cp437::FromUtf8(p.Name),      static_cast<uint8_t>(gx),
         static_cast<uint8_t>(gy),     static_cast<uint8_t>(n)};
    model::Cell(w, gx, gy, n).Orte = model::OrteWord(p.Number, 0);
  }
  return w;
}

std::optional<ChronicleFiles> MakeChronicle(const ChronicleRequest& r, Refusals& refused) {
  const std::optional<report::ChronicleData> data = ReadChronicle(r.Folders, refused);
  if (!data) return std::nullopt;
  ChronicleFiles f;
  for (int n : data->Missing)
    f.Told += "tarchart: chronicle: turn " + std::to_string(n) + " is missing: no folder given\n";
  for (const report::TurnRecord& t : data->Turns)
    if (!t.Map)
      f.Told += "tarchart: " + t.Folder +
                ": keeps no political.json (an older turn): its figures only, no map\n";
  const auto events = report::ChronicleEvents(*data);
  f.Page = report::ChroniclePage(r.Game, *data, Maps(*data, r.Jobs), events);
  f.Csv = report::ChronicleCsv(*data);
  f.Json = report::ChronicleJson(*data, events);
  return f;
}

}  // namespace turn
