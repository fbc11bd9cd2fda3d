// The page's map as compact JSON: the looks of the small hexes as base-64
// digits of one width, the marks as runs.

#include "report/page_map.h"

#include <gtest/gtest.h>

#include <string>

namespace report {
namespace {

std::string Member(const std::string& text, const std::string& key) {
  const std::size_t at = text.find("\"" + key + "\":");
  if (at == std::string::npos) return "";
  const std::size_t start = at + key.size() + 3;
  std::size_t end = start;
  int depth = 0;
  for (; end < text.size(); ++end) {
    const char c = text[end];
    if (c == '[' || c == '{') ++depth;
    if (c == ']' || c == '}') --depth;
    if ((c == ',' && depth == 0) || depth < 0) break;
  }
  return text.substr(start, end - start + (depth == 0 && text[end] == ']' ? 1 : 0));
}

std::string Written(const render::MapVectors& m) {
  Json j;
  j.BeginObject();
  WriteMapVectors(j, m);
  j.EndObject();
  return j.Text();
}

TEST(PageMap, LooksAreDigitsOfOneWidthAndMarksAreRuns) {
  render::MapVectors m;
  m.Looks.assign(64, {});
  m.Hexes = {0, 1, 63, 25};
  m.Marks = {model::AgeMark::None, model::AgeMark::None, model::AgeMark::Ally, model::AgeMark::Old};
  std::string text = Written(m);
  EXPECT_EQ(Member(text, "digits"), "1");
  EXPECT_EQ(Member(text, "hexes"), "\"AB/Z\"");
  EXPECT_EQ(Member(text, "marks"), "[0,2,3,1,2,1]");
  // One look more needs a second digit for every small hex.
  m.Looks.assign(65, {});
  m.Hexes = {0, 64, 1, 61};
  text = Written(m);
  EXPECT_EQ(Member(text, "digits"), "2");
  EXPECT_EQ(Member(text, "hexes"), "\"AABAABA9\"");
}

TEST(PageMap, RunsOfNothingAndOfOne) {
  const struct {
    std::vector<int> Values;
    std::string Runs;
  } cases[] = {{{}, "[]"}, {{7}, "[7,1]"}, {{1, 1, 1}, "[1,3]"}, {{1, 2, 1}, "[1,1,2,1,1,1]"}};
  for (const auto& c : cases) {
    Json j;
    WriteRuns(j, c.Values);
    EXPECT_EQ(j.Text(), c.Runs);
  }
}

}  // namespace
}  // namespace report
