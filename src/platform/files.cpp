// Whole-file reading of plain files, and atomic writing: a save never leaves
// a half-written file, because the bytes go to a temporary file beside the
// target, which replaces the target only once it is complete.

#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace platform {

namespace {

namespace fs = std::filesystem;

// Opens name for reading and tells whether it is a plain file.
int OpenPlainFile(const std::string& name, bool& plain) {
  plain = false;
  int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st;
  plain = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  return fd;
}

// The file a name finally stands for, following symbolic links (a dangling
// link included), so that the link itself survives the save.
bool ResolveLinks(fs::path& path) {
  for (int depth = 0; depth < 40; ++depth) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return true;
    fs::path target = fs::read_symlink(path, ec);
    if (ec) {
      errno = ec.value();
      return false;
    }
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  errno = ELOOP;
  return false;
}

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The new file gets the old one's permissions, or those a plain create would
// give.
mode_t ModeFor(const fs::path& target) {
  struct stat st;
  if (::stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

bool FileExists(const std::string& name) {
  bool plain;
  int fd = OpenPlainFile(name, plain);
  if (fd >= 0) ::close(fd);
  return plain;
}

bool ReadPlainFile(const std::string& name, std::size_t limit, std::vector<uint8_t>& bytes,
                   std::string& reason) {
  bool plain;
  int fd = OpenPlainFile(name, plain);
  if (fd < 0) return false;
  bytes.resize(plain ? limit : 0);
  std::size_t got = 0;
  while (got < bytes.size()) {
    ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n < 0) reason = "cannot be read";
      break;
    }
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  bytes.resize(got);
  if (!plain) reason = "is not a plain file";
  return true;
}

bool WriteFileAtomically(const std::string& name, const std::vector<uint8_t>& bytes) {
  if (name.empty()) {
    errno = ENOENT;
    return false;
  }
  fs::path target(name);
  if (!ResolveLinks(target)) return false;
  // A file the user may not write stays as it is, as an overwrite would.
  if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0) return false;
  fs::path directory = target.parent_path();
  if (directory.empty()) directory = ".";
  std::string temporary = (directory / ("." + target.filename().string() + ".XXXXXX")).string();
  int fd = ::mkstemp(temporary.data());
  if (fd < 0) return false;
  bool ok = ::fchmod(fd, ModeFor(target)) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) {
    int cause = errno;
    ::unlink(temporary.c_str());
    errno = cause;
    return false;
  }
  // Makes the rename itself durable.
  int dir = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace platform
