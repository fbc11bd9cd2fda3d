// The history of the editors over the largest world: a flood of all 54,432
// small hexes noted in the journal, and undoing and redoing it.  The
// counter gives how many records one such step holds.

#include <benchmark/benchmark.h>

#include <vector>

#include "model/world.h"
#include "rules/flood.h"
#include "rules/undo.h"

namespace {

constexpr int WholeWorld = 42 * 27 * 48;

// The flood with its journal, against FloodWholeLargestWorld of the fill
// benchmark without one.
void FloodWholeWorldIntoTheJournal(benchmark::State& state) {
  model::World w;
  model::SetUpBlocks(w, 42, 27);
  const uint8_t codes[2] = {0x22, 0x00};
  int round = 0;
  std::size_t records = 0;
  for (auto _ : state) {
    rules::Journal journal;
    rules::FloodTerrain(w, {1, 1, 1}, codes[round++ % 2], {}, &journal);
    journal.Commit(w);
    records = journal.Records();
  }
  state.counters["records"] = static_cast<double>(records);
  state.SetItemsProcessed(state.iterations() * WholeWorld);
}

void UndoAndRedoAWholeWorldFill(benchmark::State& state) {
  model::World w;
  model::SetUpBlocks(w, 42, 27);
  rules::Journal journal;
  rules::FloodTerrain(w, {1, 1, 1}, 0x22, {}, &journal);
  journal.Commit(w);
  std::vector<model::HexRef> changed;
  for (auto _ : state) {
    journal.Undo(w, changed);
    journal.Redo(w, changed);
  }
  benchmark::DoNotOptimize(model::Cell(w, 1, 1, 1).Terrain);
  state.SetItemsProcessed(state.iterations() * 2 * WholeWorld);
}

BENCHMARK(FloodWholeWorldIntoTheJournal)->Unit(benchmark::kMillisecond);
BENCHMARK(UndoAndRedoAWholeWorldFill)->Unit(benchmark::kMillisecond);

}  // namespace
