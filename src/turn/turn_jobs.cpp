/*
 * Spreads a turn's work over threads by index: each job writes only the slot of its own number, so
 * the results need no lock and stand in the order of the empires whichever thread ends first. The
 * finished turns are what the pictures are then drawn from, on a thread count that memory may
 * lower.
 */
#include "turn/turn_jobs.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include "platform/thread_pool.h"
#include "render/map_window.h"

namespace turn {

namespace {

// A thread holds its picture once while it encodes it, about a byte a
// pixel (three allowed for): no more threads than half the machine's
// memory has room for, so that the largest pictures on many cores do not
// run the machine out of memory.
int ThreadsFor(const model::World& w, int pictureSize, int jobs) {
  const render::PictureSize p = render::WorldPictureSize(w, pictureSize);
  // For 20000 by 10000 pixels this is 600 million bytes; with 12 billion bytes of memory, half of
  // it holds 10 such pictures, so 16 jobs become 10.
  const double perPicture = 3.0 * p.Width * p.Height;
  const double memory = static_cast<double>(platform::MemoryBytes());
  if (pictureSize <= 0 || perPicture <= 0 || memory <= 0) return jobs;
  return static_cast<int>(std::clamp(memory / 2 / perPicture, 1.0, static_cast<double>(jobs)));
}

}  // namespace

std::vector<rules::EmpireTurn> PlayEmpireTurns(const model::World& full, std::string_view empires,
                                               const rules::TurnRules& how,
                                               std::vector<rules::EmpireHistory> histories,
                                               const std::vector<rules::Sighting>& sightings,
                                               int jobs) {
  std::vector<std::optional<rules::EmpireTurn>> played(empires.size());
  platform::RunJobs(empires.size(), jobs, [&](std::size_t i) {
    // Each history is moved from by the one job with its index, so histories must be at least as
    // long as empires.
    played[i] = rules::PlayEmpireTurn(full, empires[i], how, std::move(histories[i]), sightings);
  });
  std::vector<rules::EmpireTurn> turns;
  turns.reserve(played.size());
  for (std::optional<rules::EmpireTurn>& t : played) turns.push_back(std::move(*t));
  return turns;
}

std::vector<EmpirePicture> MakePictures(const std::vector<rules::EmpireTurn>& turns,
                                        int pictureSize, int jobs,
                                        std::span<const std::function<void()>> beside) {
  std::vector<EmpirePicture> pictures(turns.size());
  if (turns.empty() || pictureSize <= 0) return pictures;
  // Exceptions of beside are kept here until all jobs are done, so that a picture's exception,
  // which leaves through RunJobs, comes first.
  std::vector<std::exception_ptr> thrown(beside.size());
  platform::RunJobs(beside.size() + turns.size(),
                    ThreadsFor(turns.front().PlayerMap, pictureSize, jobs), [&](std::size_t i) {
                      // With 2 calls in beside and 3 turns, jobs 0 and 1 are the calls and jobs 2
                      // to 4 make pictures 0 to 2.
                      if (i >= beside.size()) {
                        pictures[i - beside.size()] =
                            MakePicture(turns[i - beside.size()], pictureSize);
                        return;
                      }
                      try {
                        beside[i]();
                      } catch (...) {
                        thrown[i] = std::current_exception();
                      }
                    });
  for (const std::exception_ptr& e : thrown)
    if (e) std::rethrow_exception(e);
  return pictures;
}

}  // namespace turn
