// A fill stamp paints what the flood fill would, or declines: border
// pixels at the ends of its rows are cut off, anything that could split the
// fill leaves it to the flood, and a clip area cuts it as it cuts the flood.

#include "graph/graph_stamp.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "graph/graph.h"
#include "platform/machine.h"

namespace {

// A diamond 19 pixels across around (0, 0) of the viewport.
void Diamond(int x, int y) {
  graph::SetColor(15);
  graph::Line(x - 9, y, x, y - 9);
  graph::Line(x, y - 9, x + 9, y);
  graph::Line(x + 9, y, x, y + 9);
  graph::Line(x, y + 9, x - 9, y);
}

struct Case {
  const char* Name;
  std::vector<std::pair<int, int>> Strays;  // border pixels inside, from the centre
  int ClipLeft;                             // the viewport's left edge from the centre
  bool Stamped;                             // painted by the stamp, not left to the flood
};

TEST(GraphStamp, AFillPaintsWhatTheFloodWouldOrDeclines) {
  const Case cases[] = {
      {"clean", {}, -20, true},
      {"row ends", {{-8, 0}, {-7, 0}, {8, 0}, {3, 5}}, -20, true},
      {"inside a row", {{2, 3}}, -20, false},
      {"on the seed, which fills nothing", {{0, 0}}, -20, true},
      // Row 0 keeps its left half, row 1 its right end: two pieces.
      {"split rows",
       {{1, 0},
        {2, 0},
        {3, 0},
        {4, 0},
        {5, 0},
        {6, 0},
        {7, 0},
        {8, 0},
        {-7, 1},
        {-6, 1},
        {-5, 1},
        {-4, 1},
        {-3, 1},
        {-2, 1},
        {-1, 1},
        {0, 1},
        {1, 1}},
       -20,
       false},
      {"cut by the clip area", {}, -3, true},
      {"cut, with row ends", {{5, 2}, {6, 2}, {7, 1}}, -3, true},
  };
  graph::InitGraph(graph::VGA, graph::VGAHi, "");
  const graph::Stamp fill = graph::Stamp::RecordFill(12, [] { Diamond(0, 0); });
  ASSERT_TRUE(fill.Usable());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<uint8_t> pictures[2];
    for (int stamped = 0; stamped < 2; ++stamped) {
      graph::InitGraph(graph::VGA, graph::VGAHi, "");
      graph::SetViewPort(100 + c.ClipLeft, 50, 200, 150, true);
      const int x = -c.ClipLeft, y = 50;
      Diamond(x, y);
      for (auto [dx, dy] : c.Strays) graph::PutPixel(x + dx, y + dy, 15);
      graph::SetFillPattern({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 6);
      if (stamped) {
        EXPECT_EQ(fill.Fill(x, y, 15), c.Stamped);
        if (!c.Stamped) graph::FloodFill(x, y, 15);
      } else {
        graph::FloodFill(x, y, 15);
      }
      const auto& pixels = platform::TheMachine().Graphics.Pixels;
      pictures[stamped].assign(pixels.begin(), pixels.end());
    }
    EXPECT_EQ(pictures[0], pictures[1]);
  }
}

}  // namespace
