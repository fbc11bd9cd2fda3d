// The player's report on the largest world at the default zoom: a player
// who has explored a quarter of it (the great hexes 1..21 x 1..14).  Times
// the picture, the JSON and the page, and gives their sizes in bytes as
// counters: the page is meant to stay within 1.5 MB.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "geometry/hex_layout.h"
#include "report/player_page.h"
#include "report/turn_reports.h"
#include "rules/demo_world.h"
#include "rules/game_turn.h"
#include "rules/ledger.h"
#include "rules/turn_outputs.h"
#include "shell/graphics.h"

namespace {

const rules::EmpireTurn& QuarterExplored() {
  static const rules::EmpireTurn t = [] {
    shell::InitGraphics();
    const model::World full = rules::DemoWorld(1, model::MaxMapXSize, model::MaxMapYSize);
    rules::EmpireHistory history;
    history.Explored.assign(rules::VisibSize(full.MapXSize, full.MapYSize), 0);
    for (int gy = 1; gy <= 14; ++gy)
      for (int gx = 1; gx <= 21; ++gx)
        for (std::size_t b = 0; b < rules::VisibBytesPerGreatHex; ++b)
          history.Explored[rules::VisibBit(full.MapXSize, gx, gy, 1) / 8 + b] = 0xFF;
    history.Seen = rules::EmptyLedger(full.MapXSize, full.MapYSize, 1);
    rules::MatchLedger(history.Seen, history.Explored);
    rules::EmpireTurn turn = rules::PlayEmpireTurn(full, 'A', {2, false}, std::move(history), {});
    rules::MakePicture(turn, geometry::HexSize[2]);
    return turn;
  }();
  return t;
}

void BM_QuarterPicture(benchmark::State& state) {
  rules::EmpireTurn t = QuarterExplored();
  for (auto _ : state) rules::MakePicture(t, geometry::HexSize[2]);
  state.counters["png_bytes"] = static_cast<double>(t.Picture.size());
}
BENCHMARK(BM_QuarterPicture)->Unit(benchmark::kMillisecond);

void BM_QuarterReport(benchmark::State& state) {
  const rules::EmpireTurn& t = QuarterExplored();
  std::size_t page = 0, json = 0;
  for (auto _ : state) {
    rules::TurnOutputs outputs;
    report::AddPlayerReport(t, "TARVOLAN", geometry::HexSize[2], outputs);
    for (const rules::OutputFile& f : outputs.Files())
      (f.Name.ends_with(".html") ? page : json) = f.Bytes.size();
    benchmark::DoNotOptimize(outputs);
  }
  state.counters["html_bytes"] = static_cast<double>(page);
  state.counters["json_bytes"] = static_cast<double>(json);
  state.counters["explored"] = static_cast<double>(t.Explored);
}
BENCHMARK(BM_QuarterReport)->Unit(benchmark::kMillisecond);

}  // namespace
