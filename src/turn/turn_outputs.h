#pragma once
// The files of one turn, gathered in memory before any of them is written,
// so that the turn's folder can take them all at once (turn/turn_folder.h).
// A writer adds a file with one call; names are plain file names inside the
// turn's folder.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace turn {

struct OutputFile {
  std::string Name;
  std::vector<uint8_t> Bytes;
};

class TurnOutputs {
 public:
  void Add(std::string name, std::vector<uint8_t> bytes);
  void Add(std::string name, std::string_view text);
  // Another list's files after these; it is used up.
  void Add(TurnOutputs&& more);
  const std::vector<OutputFile>& Files() const { return files_; }

 private:
  std::vector<OutputFile> files_;
};

// The file names of empire kennung's files in a turn's folder: "A" + ".map"
// and so on.
std::string EmpireFile(char kennung, std::string_view extension);

// "outbox/L.eml".
std::string OutboxFile(char kennung);

}  // namespace turn
