#include "platform/thread_pool.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

namespace {

std::atomic<int64_t> timeInJobs{0};
// Set on a thread while it runs a job: RunJobs called there is counted in
// the time of the call around it.
thread_local bool inJob = false;

}  // namespace

int CoreCount() {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  if (sched_getaffinity(0, sizeof cores, &cores) == 0) return std::max(1, CPU_COUNT(&cores));
  return std::max(1u, std::thread::hardware_concurrency());
}

std::size_t MemoryBytes() {
  const long pages = ::sysconf(_SC_PHYS_PAGES), size = ::sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || size <= 0) return 0;
  return static_cast<std::size_t>(pages) * static_cast<std::size_t>(size);
}

void RunJobs(std::size_t count, int threads, const std::function<void(std::size_t)>& job) {
  const bool outermost = !inJob;
  const auto start = std::chrono::steady_clock::now();
  std::atomic<std::size_t> next{0};
  std::vector<std::exception_ptr> thrown(count);
  auto work = [&] {
    const bool was = std::exchange(inJob, true);
    for (std::size_t i; (i = next.fetch_add(1)) < count;) {
      try {
        job(i);
      } catch (...) {
        thrown[i] = std::current_exception();
      }
    }
    inJob = was;
  };
  std::size_t started = 0;
  const std::size_t helpers =
      std::min(count, static_cast<std::size_t>(std::max(threads, 1))) - (count > 0 ? 1 : 0);
  {
    std::vector<std::jthread> pool;
    pool.reserve(helpers);
    for (std::size_t t = 0; t < helpers; ++t) {
      // Without another thread, the ones there are do the work.
      try {
        pool.emplace_back(work);
      } catch (const std::system_error&) {
        break;
      }
    }
    started = pool.size();
    work();
  }
  // Jobs on the calling thread alone run one after the other as well.
  if (outermost && started > 0)
    timeInJobs += std::chrono::duration_cast<std::chrono::nanoseconds>(
                      std::chrono::steady_clock::now() - start)
                      .count();
  for (const std::exception_ptr& e : thrown)
    if (e) std::rethrow_exception(e);
}

std::chrono::nanoseconds TimeInJobs() {
  return std::chrono::nanoseconds(timeInJobs.load());
}

}  // namespace platform
