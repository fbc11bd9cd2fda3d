#include "rules/turn_jobs.h"

#include <atomic>
#include <cerrno>
#include <utility>

#include "platform/thread_pool.h"

namespace rules {

std::vector<EmpireJob> PlayEmpireTurns(const model::World& full, std::string_view empires,
                                       std::vector<ASichtbarFeld> lastTurns, const std::string& out,
                                       int pictureSize, int jobs) {
  std::vector<EmpireJob> results(empires.size());
  // The lowest empire that failed so far; those after it need not begin.
  std::atomic<std::size_t> firstFailed{empires.size()};
  platform::RunJobs(empires.size(), jobs, [&](std::size_t i) {
    if (firstFailed.load() < i) return;
    EmpireJob& r = results[i];
    try {
      r.Turn = PlayEmpireTurn(full, empires[i], std::move(lastTurns[i]),
                              TurnFileNames(out, empires[i]), pictureSize);
      r.Error = errno;
    } catch (...) {
      r.Thrown = std::current_exception();
    }
    if (r.Thrown || !r.Turn.FailedFile.empty()) {
      std::size_t before = firstFailed.load();
      while (i < before && !firstFailed.compare_exchange_weak(before, i)) {
      }
    }
  });
  return results;
}

const EmpireTurn& TurnOf(const EmpireJob& job) {
  if (job.Thrown) std::rethrow_exception(job.Thrown);
  return job.Turn;
}

}  // namespace rules
