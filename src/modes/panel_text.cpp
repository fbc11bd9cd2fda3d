#include "modes/panel_text.h"

#include "graph/graph.h"

namespace modes {

std::vector<std::string> PanelRows(std::string_view text, int width) {
  std::vector<std::string> rows;
  while (!text.empty()) {
    // The longest front of the text that fits, at least one character.
    std::size_t fits = 1;
    while (fits < text.size() && graph::TextWidth(text.substr(0, fits + 1)) <= width) ++fits;
    std::size_t cut = fits, next = fits;
    if (fits < text.size()) {
      // The last blank that fits, unless the word behind it would not fit
      // a row of its own either: then the row is filled instead.
      const std::size_t blank = text.substr(0, fits + 1).find_last_of(' ');
      if (blank != std::string_view::npos && blank > 0) {
        const std::string_view word = text.substr(blank + 1, text.find(' ', blank + 1) - blank - 1);
        if (graph::TextWidth(word) <= width) cut = blank, next = blank + 1;
      }
    }
    rows.emplace_back(text.substr(0, cut));
    text.remove_prefix(next);
  }
  return rows;
}

}  // namespace modes
