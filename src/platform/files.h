#pragma once
// Reading and writing whole files: plain files only are read, and a write
// never leaves a half-written file behind.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// True when name is a plain file that can be opened (for reading).
bool FileExists(const std::string& name);

// Reads at most limit bytes of name into bytes.  False when it cannot be
// opened; otherwise true, with reason set when it is not a plain file or a
// read failed (bytes then holds what was read).  The open never waits, so a
// pipe or a device given as the name cannot stop the program.
bool ReadPlainFile(const std::string& name, std::size_t limit, std::vector<uint8_t>& bytes,
                   std::string& reason);

// Writes bytes to name through a temporary file beside it, renamed over it
// once every byte is on disk.  False (target untouched) on any failure, with
// errno telling why.
bool WriteFileAtomically(const std::string& name, const std::vector<uint8_t>& bytes);

}  // namespace platform
