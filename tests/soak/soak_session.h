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
};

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
