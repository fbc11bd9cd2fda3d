#pragma once
// A broken promise inside a fuzz target: say which, then abort, so that
// libFuzzer keeps the input as a crash.

#include <cstdio>
#include <cstdlib>

namespace fuzz {

inline void Require(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "fuzz: broken promise: %s\n", promise);
  std::abort();
}

}  // namespace fuzz
