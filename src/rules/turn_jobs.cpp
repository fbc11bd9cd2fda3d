#include "rules/turn_jobs.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <utility>

#include "platform/thread_pool.h"
#include "render/map_window.h"

namespace rules {

namespace {

// A thread holds its picture once while it encodes it, about a byte a
// pixel (three allowed for): no more threads than half the machine's
// memory has room for, so that the largest pictures on many cores do not
// run the machine out of memory.
int ThreadsFor(const model::World& full, int pictureSize, int jobs) {
  const render::PictureSize p = render::WorldPictureSize(full, pictureSize);
  const double perPicture = 3.0 * p.Width * p.Height;
  const double memory = static_cast<double>(platform::MemoryBytes());
  if (pictureSize <= 0 || perPicture <= 0 || memory <= 0) return jobs;
  return static_cast<int>(std::clamp(memory / 2 / perPicture, 1.0, static_cast<double>(jobs)));
}

}  // namespace

std::vector<EmpireJob> PlayEmpireTurns(const model::World& full, std::string_view empires,
                                       std::vector<ASichtbarFeld> lastTurns, const std::string& out,
                                       int pictureSize, int jobs) {
  std::vector<EmpireJob> results(empires.size());
  // The lowest empire that failed so far; those after it need not begin.
  std::atomic<std::size_t> firstFailed{empires.size()};
  platform::RunJobs(empires.size(), ThreadsFor(full, pictureSize, jobs), [&](std::size_t i) {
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
