#include "rules/turn_jobs.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/thread_pool.h"
#include "render/map_window.h"

namespace rules {

namespace {

// A thread holds its picture once while it encodes it, about a byte a
// pixel (three allowed for): no more threads than half the machine's
// memory has room for, so that the largest pictures on many cores do not
// run the machine out of memory.
int ThreadsFor(const model::World& w, int pictureSize, int jobs) {
  const render::PictureSize p = render::WorldPictureSize(w, pictureSize);
  const double perPicture = 3.0 * p.Width * p.Height;
  const double memory = static_cast<double>(platform::MemoryBytes());
  if (pictureSize <= 0 || perPicture <= 0 || memory <= 0) return jobs;
  return static_cast<int>(std::clamp(memory / 2 / perPicture, 1.0, static_cast<double>(jobs)));
}

}  // namespace

std::vector<EmpireTurn> PlayEmpireTurns(const model::World& full, std::string_view empires,
                                        const TurnRules& how, std::vector<EmpireHistory> histories,
                                        const std::vector<Sighting>& sightings, int jobs) {
  std::vector<std::optional<EmpireTurn>> played(empires.size());
  platform::RunJobs(empires.size(), jobs, [&](std::size_t i) {
    played[i] = PlayEmpireTurn(full, empires[i], how, std::move(histories[i]), sightings);
  });
  std::vector<EmpireTurn> turns;
  turns.reserve(played.size());
  for (std::optional<EmpireTurn>& t : played) turns.push_back(std::move(*t));
  return turns;
}

void MakePictures(std::vector<EmpireTurn>& turns, int pictureSize, int jobs) {
  if (turns.empty() || pictureSize <= 0) return;
  platform::RunJobs(turns.size(), ThreadsFor(turns.front().PlayerMap, pictureSize, jobs),
                    [&](std::size_t i) { MakePicture(turns[i], pictureSize); });
}

}  // namespace rules
