#include "modes/panel_text.h"

#include <gtest/gtest.h>

#include <string>

#include "graph/graph.h"
#include "shell/graphics.h"

namespace {

// The rows again with the blanks the cuts dropped: the text whole.
std::string Joined(const std::vector<std::string>& rows, const std::string& text) {
  std::string joined;
  for (const std::string& row : rows) {
    if (!joined.empty() && joined.size() < text.size() && text[joined.size()] == ' ') joined += ' ';
    joined += row;
  }
  return joined;
}

TEST(PanelRows, EveryRowFitsAndNothingIsLost) {
  shell::InitGraphics();
  graph::SetTextStyle(graph::SmallFont, graph::HorizDir, 5);
  const std::string texts[] = {
      " 17 FS  Festung Nord",
      "  3 B   Burg an der langen Mauer von Eisenwald",
      "1000 R   " + std::string(40, 'W'),
      "  5 S   " + std::string(40, 'm'),
      "  5 S   " + std::string(13, 'M') + " " + std::string(26, 'i'),
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    const std::vector<std::string> rows = modes::PanelRows(text, 159);
    ASSERT_FALSE(rows.empty());
    for (const std::string& row : rows) EXPECT_LE(graph::TextWidth(row), 159) << row;
    EXPECT_EQ(Joined(rows, text), text);
    // Four rows hold the longest name a place may have.
    EXPECT_LE(rows.size(), 4u);
  }
}

TEST(PanelRows, ATextThatFitsIsOneRowAndRowsEndAtBlanks) {
  shell::InitGraphics();
  graph::SetTextStyle(graph::SmallFont, graph::HorizDir, 5);
  EXPECT_EQ(modes::PanelRows(" 42 HS  Tarvol", 159), (std::vector<std::string>{" 42 HS  Tarvol"}));
  EXPECT_TRUE(modes::PanelRows("", 159).empty());
  const std::vector<std::string> rows = modes::PanelRows("  1 B   Alte Mauern am Fluss", 100);
  ASSERT_GE(rows.size(), 2u);
  for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
    // Each row but the last ended at a blank that a further word did not fit behind.
    EXPECT_NE(rows[i].back(), ' ');
    EXPECT_GT(graph::TextWidth(rows[i] + " " + rows[i + 1].substr(0, rows[i + 1].find(' '))), 100);
  }
  // A single character wider than the row still makes progress.
  EXPECT_EQ(modes::PanelRows("WW", 1), (std::vector<std::string>{"W", "W"}));
}

}  // namespace
