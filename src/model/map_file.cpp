// Loading and saving the world under a name asked for on the text console.

#include "model/map_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "model/answers.h"
#include "platform/cp437.h"
#include "shell/console.h"

namespace model {

namespace {

constexpr int QuestionRow = 20;

std::string AskForName() {
  console::GotoXY(1, QuestionRow);
  console::Write("  Name der Karte : ");
  return console::ReadLine();
}

// Opens name for reading if it is a plain file.  The open never waits, so
// that a pipe or a device typed as a map name cannot stop the program.
int OpenPlainFile(const std::string& name, bool& plain) {
  plain = false;
  int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st;
  plain = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  return fd;
}

// The whole file, but never more than the largest map needs: whatever
// follows that is ignored anyway.  False when it cannot be opened.
bool ReadFile(const std::string& name, std::vector<uint8_t>& bytes, std::string& reason) {
  bool plain;
  int fd = OpenPlainFile(name, plain);
  if (fd < 0) return false;
  bytes.resize(plain ? MapFileSize(MaxMapXSize, MaxMapYSize) : 0);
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

}  // namespace

bool FileExists(const std::string& name) {
  bool plain;
  int fd = OpenPlainFile(name, plain);
  if (fd >= 0) ::close(fd);
  return plain;
}

bool LoadMap(World& w, std::string& fileName) {
  std::string name = fileName.empty() ? AskForName() : fileName;
  if (name.empty()) return false;
  std::vector<uint8_t> bytes;
  std::string reason;
  if (!ReadFile(name, bytes, reason)) return false;
  if (reason.empty() && DecodeMap(bytes, w, reason)) {
    if (fileName.empty()) fileName = name;
    return true;
  }
  std::fprintf(stderr, "tarchart: map %s refused: %s\n", name.c_str(), reason.c_str());
  return false;
}

bool SaveMap(const World& w, std::string fileName, bool* failed) {
  if (failed) *failed = false;
  while (fileName.empty()) {
    std::string name = AskForName();
    if (name.empty()) return false;
    if (FileExists(name)) {
      console::Write("  Wirklich überschreiben (j/n) : "_cp);
      if (!Confirms(console::ReadLine())) continue;
    }
    fileName = name;
  }
  if (WriteFileAtomically(fileName, EncodeMap(w))) return true;
  std::fprintf(stderr, "tarchart: map %s not saved: %s\n", fileName.c_str(), std::strerror(errno));
  if (failed) *failed = true;
  return false;
}

}  // namespace model
