#pragma once
// A lock on a folder for as long as a program works in it, so that two
// programs do not write one folder at once.  The kernel drops it when the
// program ends, however it ends: a killed run never blocks the next.

#include <string>

namespace platform {

class FolderLock {
 public:
  enum class Result {
    Taken,
    Held,    // another process holds it
    Failed,  // the folder cannot be opened; errno says why
  };

  FolderLock() = default;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  // Takes the lock on folder without waiting (a lock already taken by this
  // object is kept).
  Result Take(const std::string& folder);
  bool Holds() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace platform
