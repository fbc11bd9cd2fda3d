#pragma once
// Work shared out over threads: each job of a list on one of a few threads,
// the calling thread among them.

#include <chrono>
#include <cstddef>
#include <functional>

namespace platform {

// The cores this process may run on (its affinity, so that a run pinned to
// two cores counts two); at least 1.
int CoreCount();
// The machine's physical memory in bytes, 0 when it cannot be told.
std::size_t MemoryBytes();

// Calls job(i) once for every i in 0..count-1, on at most threads threads
// (the calling one included, none more than there are jobs), each thread
// taking the lowest index not yet taken; returns when every job is done.
// Should jobs throw, the exception of the lowest index is thrown on.
void RunJobs(std::size_t count, int threads, const std::function<void(std::size_t)>& job);

// The time this process has spent in RunJobs calls made outside any job
// that shared the jobs with other threads, added up since it started: what
// a benchmark subtracts from a command's time to tell the part that ran on
// one thread.
std::chrono::nanoseconds TimeInJobs();

}  // namespace platform
