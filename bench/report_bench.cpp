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
#include "shell/graphics.h"
#include "turn/player_picture.h"

namespace {

struct Quarter {
  rules::EmpireTurn Turn;
  report::PlayerPicture Picture;
};

const Quarter& QuarterExplored() {
  static const Quarter q = [] {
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
    turn.Figures = rules::CountFigures(turn, full);
    report::PlayerPicture picture = turn::MakePicture(turn, geometry::HexSize[2]).Picture;
    return Quarter{std::move(turn), std::move(picture)};
  }();
  return q;
}

void BM_QuarterPicture(benchmark::State& state) {
  const rules::EmpireTurn& t = QuarterExplored().Turn;
  std::size_t png = 0;
  for (auto _ : state) png = turn::MakePicture(t, geometry::HexSize[2]).Picture.Png.size();
  state.counters["png_bytes"] = static_cast<double>(png);
}
BENCHMARK(BM_QuarterPicture)->Unit(benchmark::kMillisecond);

void BM_QuarterReport(benchmark::State& state) {
  const Quarter& q = QuarterExplored();
  const rules::EmpireTurn& t = q.Turn;
  std::size_t page = 0, json = 0;
  for (auto _ : state) {
    report::PlayerReportFiles files = report::MakePlayerReport(t, q.Picture, "TARVOLAN");
    page = files.Page.size();
    json = files.Json.size();
    benchmark::DoNotOptimize(files);
  }
  state.counters["html_bytes"] = static_cast<double>(page);
  state.counters["json_bytes"] = static_cast<double>(json);
  state.counters["explored"] = static_cast<double>(t.Figures.Explored);
}
BENCHMARK(BM_QuarterReport)->Unit(benchmark::kMillisecond);

}  // namespace
