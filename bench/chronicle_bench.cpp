// The chronicle of 30 turns of 26 empires on the largest world: the
// command, folders read, maps drawn and page written.  The page's size is
// a counter; TARCHART_BENCH_KEEP=FILE keeps the page there, for a look in
// the browser.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/commands/commands.h"
#include "model/world.h"
#include "platform/files.h"
#include "report/political_json.h"
#include "report/turn_summary.h"
#include "rules/demo_world.h"

namespace {

namespace fs = std::filesystem;

constexpr int Turns = 30;

std::vector<uint8_t> Bytes(const std::string& s) {
  return {s.begin(), s.end()};
}

// Each turn a seventh of the great hexes, another each turn, passes from
// its owners to the next letter, places and all.
void Shift(model::World& w, int turn) {
  auto next = [](char c) { return static_cast<char>('A' + (c - 'A' + 1) % 26); };
  for (int gx = 1; gx <= w.MapXSize; ++gx)
    for (int gy = 1; gy <= w.MapYSize; ++gy) {
      if ((gx + 2 * gy + turn) % 7 != 0) continue;
      for (int n = 1; n <= model::SmallHexes; ++n) {
        model::HexFeld& h = model::Cell(w, gx, gy, n);
        if (model::IsEmpire(h.Besitzer)) h.Besitzer = next(h.Besitzer);
      }
      for (int i = 1; i <= model::Places; ++i) {
        model::Ort& o = w.Orte[i];
        if (o.OrtType != 0 && o.GrossHexX == gx && o.GrossHexY == gy && model::IsEmpire(o.Besitzer))
          o.Besitzer = next(o.Besitzer);
      }
    }
}

// The folders as the turns would leave them, but for the files the
// chronicle does not read.
std::vector<std::string> WriteGame(const std::string& base) {
  model::World w = rules::DemoWorld(1, model::MaxMapXSize, model::MaxMapYSize, 26);
  std::vector<std::string> folders;
  report::TurnInputs inputs;
  inputs.Map = "welt.map";
  for (int t = 1; t <= Turns; ++t) {
    if (t > 1) Shift(w, t);
    const std::string folder = base + "/t" + std::to_string(t);
    fs::create_directory(folder);
    std::vector<report::EmpireSummary> empires;
    for (const render::EmpireHoldings& e : report::PoliticalLegend(w)) {
      report::EmpireSummary s;
      s.Kennung = e.Kennung;
      s.Figures.Own = {e.SmallHexes, e.Places, 0};
      s.Figures.OnFullMap = s.Figures.Own;
      s.Figures.Explored = e.SmallHexes * 2 + static_cast<std::size_t>(t) * 40;
      empires.push_back(s);
    }
    platform::WriteFileAtomically(folder + "/turn.json",
                                  Bytes(report::TurnJson(t, inputs, empires)));
    platform::WriteFileAtomically(folder + "/political.json", Bytes(report::PoliticalJson(t, w)));
    folders.push_back(folder);
  }
  return folders;
}

void BM_Chronicle30(benchmark::State& state) {
  const fs::path shm = "/dev/shm";
  std::error_code ec;
  std::string base =
      ((fs::is_directory(shm, ec) ? shm : fs::temp_directory_path()) / "tarchart-chronik-XXXXXX")
          .string();
  if (!mkdtemp(base.data())) {
    state.SkipWithError("no folder for the files");
    return;
  }
  const std::vector<std::string> folders = WriteGame(base);
  const std::string page = base + "/chronik.html";
  std::vector<const char*> args;
  for (const std::string& f : folders) args.push_back(f.c_str());
  args.insert(args.end(), {"-o", page.c_str(), "--jobs", "1"});
  const std::string jobs = std::to_string(state.range(0));
  if (state.range(0) > 0)
    args.back() = jobs.c_str();
  else
    args.resize(args.size() - 2);
  for (auto _ : state)
    if (app::commands::Chronicle(args) != 0) state.SkipWithError("chronicle failed");
  state.counters["page_bytes"] = static_cast<double>(fs::file_size(page, ec));
  if (const char* keep = std::getenv("TARCHART_BENCH_KEEP"))
    fs::copy_file(page, keep, fs::copy_options::overwrite_existing, ec);
  fs::remove_all(base, ec);
}
// Argument: threads for the maps, 0 for one per core.
BENCHMARK(BM_Chronicle30)->ArgName("jobs")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
