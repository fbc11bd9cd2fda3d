/*
 * Checks that RunJobs runs each job once within the thread limit, and passes on an exception only
 * after the rest have run.
 */
#include "platform/thread_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(RunJobs, EveryJobOnceOnAtMostTheThreadsAsked) {
  // 64 threads are more than the 40 jobs, so some would have nothing to do.
  for (const int threads : {1, 3, 64}) {
    SCOPED_TRACE(threads);
    std::vector<std::atomic<int>> runs(40);
    std::mutex lock;
    std::set<std::thread::id> seen;
    platform::RunJobs(runs.size(), threads, [&](std::size_t i) {
      ++runs[i];
      const std::lock_guard hold(lock);
      seen.insert(std::this_thread::get_id());
    });
    for (const auto& r : runs) EXPECT_EQ(r.load(), 1);
    EXPECT_LE(seen.size(), static_cast<std::size_t>(threads));
    if (threads == 1) {
      // A single thread means the caller's own.
      EXPECT_EQ(*seen.begin(), std::this_thread::get_id());
    }
  }
  // No jobs, and a count of threads below one, are no trouble.
  platform::RunJobs(0, 4, [](std::size_t) { FAIL(); });
  int done = 0;
  platform::RunJobs(2, 0, [&](std::size_t) { ++done; });
  EXPECT_EQ(done, 2);
}

TEST(RunJobs, TheLowestJobsExceptionIsThrownOnAfterAllAreDone) {
  std::atomic<int> finished{0};
  try {
    platform::RunJobs(20, 4, [&](std::size_t i) {
      ++finished;
      // Both jobs count themselves before throwing, so finished reaches 20. Job 7 wins even if 13
      // throws first, which keeps the outcome independent of thread timing.
      if (i == 7 || i == 13) throw std::runtime_error(std::to_string(i));
    });
    FAIL() << "nothing was thrown";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "7");
  }
  EXPECT_EQ(finished.load(), 20);
}

TEST(CoreCount, IsAtLeastOne) {
  EXPECT_GE(platform::CoreCount(), 1);
}

}  // namespace
