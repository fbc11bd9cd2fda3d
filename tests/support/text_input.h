#pragma once
// What the model's questions read: keys put into the keyboard queue ahead of
// time, and a scratch directory for the files they name.

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.h"
#include "platform/text_screen.h"

namespace testing_support {

// Each answer typed and ended with Enter.
inline void TypeLines(const std::vector<std::string>& lines) {
  auto& keys = platform::TheMachine().Keys;
  for (const std::string& line : lines) {
    for (char c : line) keys.Push(static_cast<uint8_t>(c));
    keys.Push(13);
  }
}

// A clean text screen and keyboard for each test.
inline void ResetConsole() {
  auto& m = platform::TheMachine();
  m.Text = platform::TextScreen{};
  m.Keys.Clear();
}

class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarchart-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  std::string operator/(std::string_view name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace testing_support
