#pragma once
// The SHA-256 digest, for the manifest of a turn's folder that `sha256sum
// -c` checks.

#include <array>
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

}  // namespace platform
