#pragma once
// The SHA-256 digest, for the manifest of a turn's folder that `sha256sum
// -c` checks.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace platform {

// With the processor's SHA instructions where it has them (a turn hashes
// some tens of megabytes).
std::array<uint8_t, 32> Sha256(std::span<const uint8_t> bytes);
// The same in plain C++ whatever the processor, for the tests to compare.
std::array<uint8_t, 32> Sha256Portable(std::span<const uint8_t> bytes);

// The digest as 64 lower-case hexadecimal digits, as sha256sum prints it.
std::string Sha256Hex(std::span<const uint8_t> bytes);
std::string DigestHex(const std::array<uint8_t, 32>& digest);

// The digest of bytes given part by part (a file too large to hold at
// once), the same as Sha256 of them all.
class Sha256Stream {
 public:
  Sha256Stream();
  void Add(std::span<const uint8_t> bytes);
  // The digest of everything added; the stream is used up.
  std::array<uint8_t, 32> Digest();

 private:
  friend std::array<uint8_t, 32> Sha256Portable(std::span<const uint8_t> bytes);
  using Blocks = void (*)(std::array<uint32_t, 8>& h, const uint8_t* data, std::size_t blocks);
  explicit Sha256Stream(Blocks blocks);

  std::array<uint32_t, 8> h_;
  std::array<uint8_t, 64> pending_{};
  std::size_t pendingSize_ = 0;
  uint64_t total_ = 0;
  Blocks blocks_;
};

}  // namespace platform
