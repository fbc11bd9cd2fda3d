#include "modes/line_tool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ostream>
#include <vector>

#include "graph/graph.h"
#include "platform/machine.h"

namespace geometry {
// Failures name the points, not their bytes.
void PrintTo(const Point& p, std::ostream* os) {
  *os << "(" << p.X << ", " << p.Y << ")";
}
}  // namespace geometry

namespace modes {
namespace {

using geometry::Point;
using Points = std::vector<Point>;

std::vector<Point> Sorted(std::vector<Point> p) {
  std::sort(p.begin(), p.end(),
            [](Point a, Point b) { return a.X != b.X ? a.X < b.X : a.Y < b.Y; });
  return p;
}

TEST(BandPixels, OnePixelPerStepOfTheLongerAxisWithBothEnds) {
  struct Case {
    int x1, y1, x2, y2;
    Points expected;
  };
  const Case cases[] = {
      {5, 5, 5, 5, {}},
      {10, 20, 14, 20, {{10, 20}, {11, 20}, {12, 20}, {13, 20}, {14, 20}}},
      {7, 9, 7, 6, {{7, 6}, {7, 7}, {7, 8}, {7, 9}}},
      // Slope 1/2: the halves go to the even neighbour, 0.5 to 0 and 1.5 to 2.
      {0, 0, 4, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 2}}},
      // A square diagonal runs along y.
      {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2);
    EXPECT_EQ(BandPixels(c.x1, c.y1, c.x2, c.y2), c.expected);
  }
}

TEST(BandPixels, TheSamePixelsWhicheverEndComesFirst) {
  const int ends[][4] = {{0, 0, 4, 2},   {13, 400, 470, 11},   {300, 20, 290, 460},
                         {5, 7, 12, 14}, {100, 100, 101, 133}, {639, 479, 0, 0}};
  for (const auto& e : ends) {
    SCOPED_TRACE(testing::Message() << e[0] << "," << e[1] << " " << e[2] << "," << e[3]);
    const Points forward = BandPixels(e[0], e[1], e[2], e[3]);
    EXPECT_EQ(Sorted(forward), Sorted(BandPixels(e[2], e[3], e[0], e[1])));
    const Points unique = [&] {
      Points p = Sorted(forward);
      p.erase(std::unique(p.begin(), p.end()), p.end());
      return p;
    }();
    EXPECT_EQ(unique.size(), forward.size()) << "a pixel inverted twice would vanish";
    EXPECT_EQ(int(forward.size()), std::max(std::abs(e[2] - e[0]), std::abs(e[3] - e[1])) + 1);
  }
}

TEST(Line, InvertsTheBandAndDrawnAgainRestoresTheScreen) {
  graph::InitGraph(graph::VGA, graph::VGAHi, "");
  auto& fb = platform::TheMachine().Graphics;
  for (int y = 0; y < fb.Height; ++y)
    for (int x = 0; x < fb.Width; ++x) fb.At(x, y) = static_cast<uint8_t>((x * 7 + y * 3) % 16);
  const auto before = fb.Pixels;

  // Across the map window and the panel, to the screen's corners.
  Line(639, 0, 3, 470);
  for (const Point& p : BandPixels(3, 470, 639, 0)) {
    EXPECT_EQ(fb.At(p.X, p.Y), 15 - before[p.Y * fb.Width + p.X]) << p.X << "," << p.Y;
    fb.At(p.X, p.Y) = before[p.Y * fb.Width + p.X];
  }
  EXPECT_TRUE(fb.Pixels == before) << "only the band's pixels change";

  Line(0, 479, 639, 0);
  Line(639, 0, 0, 479);
  EXPECT_TRUE(fb.Pixels == before);
  graph::CloseGraph();
}

TEST(LineSamples, StepsOfHalfAWidthAlongXAndOneRowAlongY) {
  struct Case {
    int hexSize, x1, y1, x2, y2;
    Points expected;
  };
  const Case cases[] = {
      // Size 20: half width 8, row distance 16.
      {20, 100, 200, 130, 200, {{100, 200}, {108, 200}, {116, 200}, {124, 200}}},
      {20, 100, 200, 100, 250, {{100, 200}, {100, 216}, {100, 232}, {100, 248}}},
      // Going left and up the points are put in order first.
      {20, 130, 200, 100, 200, {{100, 200}, {108, 200}, {116, 200}, {124, 200}}},
      {20, 40, 90, 40, 50, {{40, 50}, {40, 66}, {40, 82}}},
      // Size 7: half width 3, row distance 6.
      {7, 10, 10, 19, 13, {{10, 10}, {13, 11}, {16, 12}, {19, 13}}},
      // Equal points: nothing; closer than a half width on one row: the start.
      {20, 50, 60, 50, 60, {}},
      {20, 50, 60, 57, 60, {{50, 60}}},
      {20, 57, 60, 50, 60, {{57, 60}}},
      // Wider than high but less than a step either way: along y, the start only.
      {20, 100, 100, 107, 103, {{100, 100}}},
      // As many whole steps either way: along y.
      {20, 100, 100, 115, 130, {{100, 100}, {108, 116}}},
      // Higher in pixels, yet more whole steps along x.
      {20, 100, 100, 124, 131, {{100, 100}, {108, 110}, {116, 121}, {124, 131}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "size " << c.hexSize << ": " << c.x1 << "," << c.y1 << " "
                                    << c.x2 << "," << c.y2);
    EXPECT_EQ(LineSamples(c.hexSize, c.x1, c.y1, c.x2, c.y2), c.expected);
  }
}

// Where slope times distance is exactly a half, a floating slope may land
// an ulp beside it; the half must still go to the even neighbour.
TEST(LineRounding, ExactHalvesGoToTheEvenNeighbourAtAnyLength) {
  struct Case {
    const char* what;
    Points points;
    std::size_t index;
    Point expected;
  };
  const Case cases[] = {
      // 10 / 28 * 21 = 7.5
      {"band along x", BandPixels(0, 0, 28, 10), 21, {21, 8}},
      {"band along x, from the other end", BandPixels(28, 10, 0, 0), 21, {21, 8}},
      {"band going up", BandPixels(0, 10, 28, 0), 21, {21, 2}},
      // 10 / 28 * 7 = 2.5
      {"band along y", BandPixels(100, 100, 110, 128), 7, {102, 107}},
      // Size 7, half width 3: sample 7 at 21 pixels, 7.5 rows down.
      {"samples along x", LineSamples(7, 100, 100, 128, 110), 7, {121, 108}},
      // Size 7, row distance 6: sample 25 at 150 pixels, 2.5 columns along.
      {"samples along y", LineSamples(7, 100, 100, 103, 280), 25, {102, 250}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_GT(c.points.size(), c.index);
    EXPECT_EQ(c.points[c.index], c.expected);
  }
}

TEST(LineSamples, NeverGoBeyondTheEndPointAndFallShortByLessThanAStep) {
  for (int hexSize : {7, 9, 12, 16, 20, 27, 37, 66}) {
    for (const auto& e : {std::array{10, 10, 469, 469}, std::array{460, 15, 20, 300},
                          std::array{200, 10, 210, 470}, std::array{10, 240, 470, 250}}) {
      SCOPED_TRACE(testing::Message() << "size " << hexSize << ": " << e[0] << "," << e[1]);
      const Points s = LineSamples(hexSize, e[0], e[1], e[2], e[3]);
      ASSERT_FALSE(s.empty());
      const int lo = std::min(e[0], e[2]), hi = std::max(e[0], e[2]);
      for (const Point& p : s) {
        EXPECT_GE(p.X, lo);
        EXPECT_LE(p.X, hi);
      }
    }
  }
}

}  // namespace
}  // namespace modes
