// Loading and saving the world under a name asked for on the text console.

#include "modes/map_dialogs.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "model/map_image.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "shell/answers.h"
#include "shell/console.h"

namespace modes {

using model::World;

namespace {

constexpr int QuestionRow = 20;

std::string AskForName() {
  console::GotoXY(1, QuestionRow);
  console::Write("  Name der Karte : ");
  return console::ReadLine();
}

}  // namespace

bool LoadMap(World& w, std::string& fileName) {
  std::string name = fileName.empty() ? AskForName() : fileName;
  if (name.empty()) return false;
  std::vector<uint8_t> bytes;
  std::string reason;
  if (!platform::ReadPlainFile(name, model::MapFileSize(model::MaxMapXSize, model::MaxMapYSize),
                               bytes, reason))
    return false;
  if (reason.empty() && model::DecodeMap(bytes, w, reason)) {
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
    if (platform::FileExists(name)) {
      console::Write("  Wirklich überschreiben (j/n) : "_cp);
      if (!shell::Confirms(console::ReadLine())) continue;
    }
    fileName = name;
  }
  if (platform::WriteFileAtomically(fileName, model::EncodeMap(w))) return true;
  std::fprintf(stderr, "tarchart: map %s not saved: %s\n", fileName.c_str(), std::strerror(errno));
  if (failed) *failed = true;
  return false;
}

}  // namespace modes
