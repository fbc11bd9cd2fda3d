#pragma once
// What the fuzz targets share: a broken promise says which, then aborts, so
// that libFuzzer keeps the input as a crash; and the input as a file for the
// readers that take a file name.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

inline void Require(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "fuzz: broken promise: %s\n", promise);
  std::abort();
}

inline void WriteInput(const std::string& name, const uint8_t* data, std::size_t size) {
  std::FILE* f = std::fopen(name.c_str(), "wb");
  Require(f && std::fwrite(data, 1, size, f) == size && std::fclose(f) == 0,
          "the fuzzer can write its input as a file");
}

}  // namespace fuzz
