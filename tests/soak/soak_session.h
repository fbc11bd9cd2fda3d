#pragma once
// One session of the random-input soak: the files a session starts with,
// the script of seeded random keys and mouse events it runs, and the check
// of what the run left behind.  A session is a function of the seed and its
// number alone, so any failing one can be repeated by itself.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace soak {

struct Script {
  std::string Text;
  int Events = 0;  // one a line: a key, a typed answer, a click, a drag, ...
  // The script's line of each event, 1-based, in order.
  std::vector<int> EventLines;
  // How many events the program takes when it ends normally: up to the
  // step the script ends it with (the menu's "9" or the window's close);
  // every event when the script ends it with none.
  int EndsAfter = 0;
};

// The check step before a session's end, and the file it writes beside the
// session's work folder: a run that stopped before it fails ("the program
// ended before this step").
constexpr const char* EndCheck = "textdump ../end.txt";

// How many of the script's events the program took when the runner stopped
// it at script line `line` (0: it ended or used the script up).
int EventsTaken(const Script& script, int exitCode, int line);

// The script of session `session` of the soak with `seed`, about `events`
// events long.
Script SessionScript(uint64_t seed, int session, int events);

// Maps of several sizes, visibility files, a broken map and a folder, for
// the script's answers to name.
void WriteStartFiles(const std::filesystem::path& dir);

// What is wrong with the files in dir: each must be a map or a visibility
// file that reads, or a start file left as it was.  Empty when all is well.
std::vector<std::string> CheckLeftFiles(const std::filesystem::path& dir);

}  // namespace soak
