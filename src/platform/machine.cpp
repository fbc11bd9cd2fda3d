/*
 * Keeps one machine, built on first use, a pointer to the backend in use and one random generator,
 * all shared by the free functions below.
 */
#include "platform/machine.h"

#include <cstdio>

#include "platform/random.h"

namespace platform {

namespace {

// Stands in when no backend is set: nothing arrives from outside.
class NoBackend final : public Backend {
 public:
  void Poll(Query) override {}
  void WaitForInput() override {
    std::fputs("tarchart: waiting for input that cannot come\n", stderr);
    Exit(3);
  }
};

NoBackend no_backend;
Backend* current = &no_backend;
SplitMix64 generator{StartingSeed};

}  // namespace

Machine& TheMachine() {
  static Machine machine;
  return machine;
}

void SetBackend(Backend* backend) {
  current = backend ? backend : &no_backend;
}
Backend& TheBackend() {
  return *current;
}

void Exit(int code) {
  throw ExitRequest{code};
}

// Exit throws, so Pending is set only when the program takes the request.
void RequestClose(Machine& m) {
  if (!m.Close.Taken) Exit(0);
  m.Close.Pending = true;
}

uint32_t Random(uint32_t n) {
  return generator.Below(n);
}
void SeedRandom(uint64_t seed) {
  generator = SplitMix64(seed);
}
SplitMix64 RandomState() {
  return generator;
}
void SetRandomState(const SplitMix64& state) {
  generator = state;
}

}  // namespace platform
