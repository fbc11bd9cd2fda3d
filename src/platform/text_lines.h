#pragma once
// The lines of a text file as the game master writes them: numbered from
// 1, without their line end (LF, or CR LF from another system), a last
// line without LF included.

#include <cstddef>
#include <string_view>

namespace platform {

// Calls visit(number, line) for each line until it returns false; false
// when it was stopped so.
template <class Visit>
bool ForEachLine(std::string_view text, Visit&& visit) {
  int number = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!visit(++number, line)) return false;
  }
  return true;
}

}  // namespace platform
