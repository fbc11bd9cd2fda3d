#pragma once
// Several files written at once, each as WriteFileAtomically writes it but
// with fewer waits for the disk: every file's bytes are written and synced
// to a temporary beside it on the thread pool, so that the waits overlap;
// then the temporaries take the files' names one after the other, and
// each folder is synced once.  A kill at any moment leaves each file old
// or new, and temporaries that RemoveTemporaries takes away.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct FileToWrite {
  std::string Name;
  const std::vector<uint8_t>* Bytes = nullptr;
};

// Writes the files on up to `threads` threads, calling afterEach after each
// has taken its name.  Returns files.size() when all were written;
// otherwise the index of the first that could not be, with errno telling
// why: the files before it are written, it and those after are not.
std::size_t WriteFilesAtomically(const std::vector<FileToWrite>& files, int threads,
                                 const std::function<void()>& afterEach = {});

}  // namespace platform
