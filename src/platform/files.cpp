// Whole-file reading of plain files, and atomic writing: a save never leaves
// a half-written file, because the bytes go to a temporary file beside the
// target, which replaces the target only once it is complete.

#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <span>
#include <string_view>
#include <system_error>

#include "platform/cp437.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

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

// What stands at a name whose links are resolved.  A device, a pipe or a
// socket would be destroyed by the rename, and a folder cannot take it.
WriteTarget Examine(const fs::path& target) {
  struct stat st;
  if (::stat(target.c_str(), &st) != 0)
    return errno == ENOENT || errno == ENOTDIR ? WriteTarget::Free : WriteTarget::Refused;
  if (!S_ISREG(st.st_mode)) {
    errno = S_ISDIR(st.st_mode) ? EISDIR : EEXIST;
    return WriteTarget::Refused;
  }
  // A file the user may not write stays as it is, as an overwrite would.
  return ::access(target.c_str(), W_OK) == 0 ? WriteTarget::Plain : WriteTarget::Refused;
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

// The absolute name with links and "." and ".." resolved as far as the file
// exists; empty when it cannot be made.
fs::path Canonical(const std::string& name) {
  std::error_code ec;
  fs::path absolute = fs::absolute(name, ec);
  if (ec) return {};
  fs::path canonical = fs::weakly_canonical(absolute, ec);
  return ec ? fs::path{} : canonical;
}

fs::path DirectoryOf(const fs::path& target) {
  return target.parent_path().empty() ? fs::path(".") : target.parent_path();
}

// The temporary of a write is named after the target and carries the
// program's own mark, ".NAME.tarchart-XXXXXX", so that a leftover is told
// from a user's ".NAME.backup" or ".NAME.abc123"; the name is cut so that a
// target of the longest name a folder takes still gets one.  This is the
// part before the six characters mkstemp chooses.
constexpr std::string_view TemporaryMark = ".tarchart-";
constexpr std::size_t TemporaryRandom = 6;

fs::path TemporaryStem(const fs::path& target) {
  std::string base = target.filename().string();
  constexpr std::size_t Marks = 1 + TemporaryMark.size() + TemporaryRandom;
  if (base.size() > NAME_MAX - Marks) base.resize(NAME_MAX - Marks);
  return DirectoryOf(target) / ("." + base + std::string(TemporaryMark));
}

// Whether entry is a temporary of the stem's target: the stem and six
// characters of mkstemp's alphabet.
bool IsTemporary(std::string_view entry, std::string_view stem) {
  if (entry.size() != stem.size() + TemporaryRandom || !entry.starts_with(stem)) return false;
  for (char c : entry.substr(stem.size()))
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

std::string FileSystemName(std::string_view typed) {
  std::string name;
  name.reserve(typed.size());
  for (char c : typed) {
    if (static_cast<uint8_t>(c) < 0x80)
      name += c;
    else
      name += cp437::ToUtf8(std::string_view(&c, 1));
  }
  return name;
}

namespace {

// Opens name for reading when it is a plain file, never waiting; -1 with
// the result why not.
int OpenPlainFile(const std::string& name, ReadResult& result) {
  const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    result = errno == ENOENT || errno == ENOTDIR ? ReadResult::Missing : ReadResult::Unreadable;
    return -1;
  }
  struct stat st;
  result = ::fstat(fd, &st) != 0  ? ReadResult::Unreadable
           : !S_ISREG(st.st_mode) ? ReadResult::NotAFile
                                  : ReadResult::Read;
  if (result == ReadResult::Read) return fd;
  const int cause = errno;
  ::close(fd);
  errno = cause;
  return -1;
}

}  // namespace

ReadResult ReadPlainFile(const std::string& name, std::size_t limit, std::vector<uint8_t>& bytes) {
  bytes.clear();
  ReadResult result;
  const int fd = OpenPlainFile(name, result);
  if (fd < 0) return result;
  // Grown as the bytes come, so that a large limit costs nothing.
  constexpr std::size_t Chunk = 1 << 16;
  std::size_t got = 0;
  while (got < limit) {
    bytes.resize(got + std::min(Chunk, limit - got));
    ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) result = ReadResult::Unreadable;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  const int cause = errno;
  ::close(fd);
  errno = cause;
  bytes.resize(result == ReadResult::Read ? got : 0);
  return result;
}

ReadResult ReadPlainFileInParts(const std::string& name,
                                const std::function<void(std::span<const uint8_t>)>& take) {
  ReadResult result;
  const int fd = OpenPlainFile(name, result);
  if (fd < 0) return result;
  std::vector<uint8_t> part(std::size_t{1} << 20);
  for (;;) {
    const ssize_t n = ::read(fd, part.data(), part.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) result = ReadResult::Unreadable;
    if (n <= 0) break;
    take({part.data(), static_cast<std::size_t>(n)});
  }
  const int cause = errno;
  ::close(fd);
  errno = cause;
  return result;
}

std::string ReadFailureText(ReadResult result, int error) {
  switch (result) {
    case ReadResult::Read:
      return {};
    case ReadResult::Missing:
      return std::string("cannot be opened: ") + std::strerror(error);
    case ReadResult::NotAFile:
      return "is not a plain file";
    case ReadResult::Unreadable:
      break;
  }
  return std::string("cannot be read: ") + std::strerror(error);
}

namespace {

// "16 MiB", "64 KiB" or "100 bytes".
std::string SizeText(std::size_t bytes) {
  if (bytes >= 1 << 20 && bytes % (1 << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
  if (bytes >= 1 << 10 && bytes % (1 << 10) == 0) return std::to_string(bytes >> 10) + " KiB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace

WholeFile ReadWholeFile(const std::string& name, std::size_t limit, std::string_view what,
                        std::vector<uint8_t>& bytes) {
  WholeFile file;
  errno = 0;
  file.Result = ReadPlainFile(name, limit == SIZE_MAX ? limit : limit + 1, bytes);
  if (file.Result != ReadResult::Read) {
    file.Why = ReadFailureText(file.Result, errno);
  } else if (bytes.size() > limit) {
    bytes.clear();
    file.TooLarge = true;
    file.Why = "is larger than " + SizeText(limit) + ", too large for " + std::string(what);
  }
  return file;
}

WriteTarget TargetOf(const std::string& name) {
  fs::path target(name);
  if (!ResolveLinks(target)) return WriteTarget::Refused;
  return Examine(target);
}

std::string WriteErrorText(int error) {
  return error == EEXIST ? "not a plain file" : std::strerror(error);
}

std::string WriteTargetName(const std::string& name) {
  fs::path target(name);
  return ResolveLinks(target) ? target.string() : std::string();
}

int RemoveTemporaries(const std::string& name) {
  fs::path target(name);
  if (name.empty() || !ResolveLinks(target)) return 0;
  const std::string prefix = TemporaryStem(target).filename().string();
  std::error_code ec;
  int removed = 0;
  for (fs::directory_iterator it(DirectoryOf(target), ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (IsTemporary(entry, prefix) && fs::is_regular_file(fs::symlink_status(it->path(), ec)) &&
        fs::remove(it->path(), ec))
      ++removed;
  }
  return removed;
}

PreparedWrite PrepareWrite(const std::string& name, const std::vector<uint8_t>& bytes) {
  PreparedWrite w;
  if (name.empty()) {
    w.Error = ENOENT;
    return w;
  }
  errno = 0;
  fs::path target(name);
  if (!ResolveLinks(target) || Examine(target) == WriteTarget::Refused) {
    w.Error = errno != 0 ? errno : EINVAL;
    return w;
  }
  std::string temporary = TemporaryStem(target).string() + std::string(TemporaryRandom, 'X');
  int fd = ::mkstemp(temporary.data());
  if (fd < 0) {
    w.Error = errno;
    return w;
  }
  bool ok = ::fchmod(fd, ModeFor(target)) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
  int cause = errno;
  if (::close(fd) != 0 && ok) ok = false, cause = errno;
  if (!ok) {
    ::unlink(temporary.c_str());
    w.Error = cause;
    return w;
  }
  w.Temporary = temporary;
  w.Target = target.string();
  w.Folder = DirectoryOf(target).string();
  return w;
}

bool FinishWrite(const PreparedWrite& w) {
  if (!w.Ready()) {
    errno = w.Error;
    return false;
  }
  if (::rename(w.Temporary.c_str(), w.Target.c_str()) == 0) return true;
  const int cause = errno;
  ::unlink(w.Temporary.c_str());
  errno = cause;
  return false;
}

void DiscardWrite(const PreparedWrite& w) {
  if (w.Ready()) ::unlink(w.Temporary.c_str());
}

void SyncFolder(const std::string& folder) {
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

bool WriteFileAtomically(const std::string& name, const std::vector<uint8_t>& bytes) {
  const PreparedWrite w = PrepareWrite(name, bytes);
  if (!FinishWrite(w)) return false;
  // Makes the rename itself durable.
  SyncFolder(w.Folder);
  return true;
}

std::string FileKey(const std::string& name) {
  struct stat st;
  if (!name.empty() && ::stat(name.c_str(), &st) == 0)
    return "file " + std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
  // A new file in a folder that exists, the usual case, costs one look at
  // the folder.
  std::error_code ec;
  const fs::path absolute = fs::absolute(name, ec);
  const fs::path last = absolute.filename();
  if (!ec && !last.empty() && last != "." && last != "..") {
    const fs::path folder = fs::canonical(absolute.parent_path(), ec);
    if (!ec) return "name " + (folder / last).string();
  }
  return "name " + Canonical(name).string();
}

bool SameFile(const std::string& a, const std::string& b) {
  return !a.empty() && !b.empty() && FileKey(a) == FileKey(b);
}

}  // namespace platform
