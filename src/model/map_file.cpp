// Loading and saving the world under a name asked for on the text console.

#include "model/map_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "model/answers.h"
#include "shell/console.h"
#include "shell/cp437.h"
#include "shell/run_error.h"

namespace model {

namespace {

constexpr int QuestionRow = 20;

std::string AskForName() {
  console::GotoXY(1, QuestionRow);
  console::Write("  Name der Karte : ");
  return console::ReadLine();
}

// The whole file, but never more than the largest map needs: whatever
// follows that is ignored anyway.  False when it cannot be opened or read.
bool ReadFile(const std::string& name, std::vector<uint8_t>& bytes, std::string& reason) {
  std::FILE* f = std::fopen(name.c_str(), "rb");
  if (!f) return false;
  bytes.resize(MapFileSize(MaxMapXSize, MaxMapYSize));
  std::size_t got = std::fread(bytes.data(), 1, bytes.size(), f);
  bool failed = std::ferror(f) != 0;
  std::fclose(f);
  bytes.resize(got);
  if (failed) reason = "cannot be read";
  return true;
}

}  // namespace

bool FileExists(const std::string& name) {
  std::FILE* f = std::fopen(name.c_str(), "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

bool LoadMap(World& w, std::string& fileName) {
  std::string name = fileName.empty() ? AskForName() : fileName;
  if (name.empty()) return false;
  std::vector<uint8_t> bytes;
  std::string reason;
  try {
    if (!ReadFile(name, bytes, reason)) return false;
    if (reason.empty() && DecodeMap(bytes, w, reason)) {
      if (fileName.empty()) fileName = name;
      return true;
    }
  } catch (const std::bad_alloc&) {
    shell::RunError(203, "LoadMap");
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
