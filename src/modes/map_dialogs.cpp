// Loading and saving the world under a name asked for on the text console.

#include "modes/map_dialogs.h"

#include <cerrno>
#include <cstdio>
#include <vector>

#include "model/map_image.h"
#include "modes/refusals.h"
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

// Why the checks refused a map file's bytes, told from the sizes it gives.
std::string MapRefusal(const std::vector<uint8_t>& bytes) {
  // The two size bytes must exist before they can be read below.
  if (bytes.size() < 2) return "zu kurz";
  const uint8_t x = bytes[0], y = bytes[1];
  if (!model::ValidWorldSize(x, y))
    return "keine gültige Karte (Größe "_cp.str() + std::to_string(x) + " x " + std::to_string(y) +
           ")";
  const std::size_t needed = model::MapFileSize(x, y);
  if (bytes.size() < needed)
    return "zu kurz (" + std::to_string(bytes.size()) + " von " + std::to_string(needed) +
           " Bytes)";
  // The sizes are valid and enough bytes are there, so DecodeMap objected to something else.
  return "keine gültige Karte"_cp.str();
}

}  // namespace

bool LoadMap(World& w, std::string& fileName) {
  // A preset name is used without a question.
  std::string name = fileName.empty() ? AskForName() : fileName;
  if (name.empty()) return false;
  const std::string onDisk = platform::FileSystemName(name);
  std::vector<uint8_t> bytes;
  // Cleared so that an older error cannot pass for the reason of this read.
  errno = 0;
  const platform::ReadResult read = platform::ReadPlainFile(
      onDisk, model::MapFileSize(model::MaxMapXSize, model::MaxMapYSize), bytes);
  // Kept at once, since the calls below may change errno before the text is made.
  const int error = errno;
  std::string reason;
  if (read == platform::ReadResult::Read && model::DecodeMap(bytes, w, reason)) {
    // Stored only after a successful load, so a refused name does not stick and the next call asks
    // again.
    if (fileName.empty()) fileName = name;
    return true;
  }
  if (read == platform::ReadResult::Read) {
    TellAtMenu(Refusal(name, MapRefusal(bytes)));
  } else {
    TellAtMenu(Refusal(name, ReadRefusal(read)));
    // A missing file is told at the menu only; other read failures also go to stderr.
    if (read == platform::ReadResult::Missing) return false;
    // DecodeMap never ran on this path, so the reason has to come from the read itself.
    reason = platform::ReadFailureText(read, error);
  }
  std::fprintf(stderr, "tarchart: map %s refused: %s\n", onDisk.c_str(), reason.c_str());
  return false;
}

bool MayWriteOver(const std::string& name) {
  if (platform::TargetOf(platform::FileSystemName(name)) != platform::WriteTarget::Plain)
    return true;
  console::Write("  Wirklich überschreiben (j/n) : "_cp);
  return shell::Confirms(console::ReadLine());
}

bool SaveMap(const World& w, std::string fileName, bool* failed) {
  if (failed) *failed = false;
  // Declining to overwrite asks for another name, and only an empty one gives up. A name passed in
  // skips the loop, and with it the overwrite question.
  while (fileName.empty()) {
    std::string name = AskForName();
    if (name.empty()) return false;
    // Anything but a plain file fails at once below.
    if (!MayWriteOver(name)) continue;
    fileName = name;
  }
  const std::string onDisk = platform::FileSystemName(fileName);
  if (platform::WriteFileAtomically(onDisk, model::EncodeMap(w))) return true;
  std::fprintf(stderr, "tarchart: map %s not saved: %s\n", onDisk.c_str(),
               platform::WriteErrorText(errno).c_str());
  // Set only here, so a caller can tell a failed write from a name left empty, which also returns
  // false.
  if (failed) *failed = true;
  return false;
}

}  // namespace modes
