// Lines, rectangles and circles of the graphics library.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>

#include "graph/graph.h"
#include "platform/machine.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

// Every screen pixel of the given colour.
Pixels Ink(int color = 15) {
  // A set holds each pixel once and in a fixed order, so two drawings compare equal exactly when
  // they cover the same pixels, however they were drawn.
  Pixels out;
  const auto& fb = platform::TheMachine().Graphics;
  for (int y = 0; y < fb.Height; ++y)
    for (int x = 0; x < fb.Width; ++x)
      if (fb.At(x, y) == color) out.insert({x, y});
  return out;
}

// Ink counts colour 15 by default, the drawing colour InitGraph sets. Line style and viewport are
// reset here too, so a test may change them freely.
class GraphLines : public ::testing::Test {
 protected:
  void SetUp() override { graph::InitGraph(graph::VGA, graph::VGAHi, ""); }
};

// Clears first, so the result holds this line alone. The current style and viewport apply: the
// ends are local to the viewport, the pixels returned are absolute.
Pixels LineFrom(int x1, int y1, int x2, int y2) {
  graph::ClearDevice();
  graph::Line(x1, y1, x2, y2);
  return Ink();
}

// An offset from start to end, not a ratio, so vertical lines and the single point {0, 0} need no
// special form.
struct Slope {
  int Dx, Dy;
};
// Slopes in every octant, among them lines with exact half-way steps.
constexpr Slope kSlopes[] = {{0, 0}, {9, 0},   {0, 9},   {7, 7},   {7, -7}, {4, 2},   {2, 4},
                             {6, 3}, {-6, 3},  {10, -5}, {3, -6},  {3, 2},  {2, -3},  {8, 1},
                             {1, 8}, {-9, -4}, {12, 5},  {5, -12}, {14, 7}, {-3, -1}, {6, 1}};

TEST_F(GraphLines, LinesIncludeBothEndsAndAreBresenham) {
  for (Slope s : kSlopes) {
    SCOPED_TRACE(testing::Message() << "slope " << s.Dx << "," << s.Dy);
    const int x1 = 100, y1 = 100, x2 = 100 + s.Dx, y2 = 100 + s.Dy;
    Pixels line = LineFrom(x1, y1, x2, y2);
    EXPECT_TRUE(line.count({x1, y1}));
    EXPECT_TRUE(line.count({x2, y2}));
    // One pixel per step of the major axis, each the nearest to the true line.
    const int steps = std::max(std::abs(s.Dx), std::abs(s.Dy));
    // {6, 3} has 6 steps and so 7 pixels. The exact size rules out gaps as well as doubled steps.
    EXPECT_EQ(line.size(), static_cast<std::size_t>(steps + 1));
    for (auto [x, y] : line) {
      // The single point has no direction, and the division below would be by zero.
      if (steps == 0) continue;
      if (std::abs(s.Dx) >= std::abs(s.Dy)) {
        // For {4, 2} at x = 101 the true line is at 100.5, so rows 100 and 101 both pass. This
        // test leaves such ties open; the next one demands that they are settled alike from either
        // end and in the mirror image.
        double exact = y1 + static_cast<double>(x - x1) * s.Dy / s.Dx;
        EXPECT_LE(std::abs(y - exact), 0.5) << x << "," << y;
      } else {
        double exact = x1 + static_cast<double>(y - y1) * s.Dx / s.Dy;
        EXPECT_LE(std::abs(x - exact), 0.5) << x << "," << y;
      }
    }
  }
}

TEST_F(GraphLines, EitherEndAndMirrorImagesSetTheSamePixels) {
  for (Slope s : kSlopes) {
    SCOPED_TRACE(testing::Message() << "slope " << s.Dx << "," << s.Dy);
    Pixels forward = LineFrom(100, 100, 100 + s.Dx, 100 + s.Dy);
    EXPECT_EQ(LineFrom(100 + s.Dx, 100 + s.Dy, 100, 100), forward);
    // Mirrored about x = 200: the hexagons' left and right sides look alike.
    Pixels mirrored;
    // 400 - x maps 300 to 100, so the mirrored line starts where the forward one does.
    for (auto [x, y] : LineFrom(300, 100, 300 - s.Dx, 100 + s.Dy)) mirrored.insert({400 - x, y});
    EXPECT_EQ(mirrored, forward);
  }
}

TEST_F(GraphLines, ThickLinesAreThreePixelsAcrossTheMajorAxis) {
  graph::SetLineStyle(graph::SolidLn, 0, graph::NormWidth);
  // Both thin lines must be taken before the thickness changes, as the expected thick ones are
  // built from them. The flat line is widened up and down, the steep one left and right.
  Pixels thinFlat = LineFrom(50, 50, 70, 56), thinSteep = LineFrom(50, 50, 56, 70);
  graph::SetLineStyle(graph::SolidLn, 0, graph::ThickWidth);
  Pixels flat, steep;
  for (auto [x, y] : thinFlat)
    for (int k = -1; k <= 1; ++k) flat.insert({x, y + k});
  for (auto [x, y] : thinSteep)
    for (int k = -1; k <= 1; ++k) steep.insert({x + k, y});
  EXPECT_EQ(LineFrom(50, 50, 70, 56), flat);
  EXPECT_EQ(LineFrom(50, 50, 56, 70), steep);

  // Our thickness 2: the line and its neighbour below.
  graph::SetLineStyle(graph::SolidLn, 0, 2);
  Pixels two;
  for (auto [x, y] : thinFlat) two.insert({x, y}), two.insert({x, y + 1});
  EXPECT_EQ(LineFrom(50, 50, 70, 56), two);
}

TEST_F(GraphLines, ThicknessesWeCannotDrawKeepTheStyle) {
  // Starting from both widths shows that the old style is kept: falling back to the normal width
  // would pass for the first start but fail for the second.
  for (int start : {graph::NormWidth, graph::ThickWidth}) {
    graph::SetLineStyle(graph::SolidLn, 0, start);
    Pixels expected = LineFrom(10, 10, 40, 20);
    for (int request : {4, 7, 0, -1}) {
      graph::SetLineStyle(graph::SolidLn, 0, request);
      EXPECT_EQ(LineFrom(10, 10, 40, 20), expected) << start << " then " << request;
    }
  }
}

TEST_F(GraphLines, ClippingKeepsExactlyThePixelsInsideTheViewport) {
  // Long lines through a small viewport, against the same lines unclipped.
  for (Slope s : kSlopes) {
    if (s.Dx == 0 && s.Dy == 0) continue;
    SCOPED_TRACE(testing::Message() << "slope " << s.Dx << "," << s.Dy);
    // Each line runs through (120, 120), inside the small viewport, from 9 offsets before it to 11
    // after. {9, 0} covers columns 39 to 219, far beyond 110 to 130.
    const int x1 = 120 - 9 * s.Dx, y1 = 120 - 9 * s.Dy, x2 = 120 + 11 * s.Dx, y2 = 120 + 11 * s.Dy;
    // The pass before left the small viewport set; the reference line needs the whole screen.
    graph::SetViewPort(0, 0, 639, 479, true);
    Pixels expected;
    for (auto p : LineFrom(x1, y1, x2, y2))
      if (p.first >= 110 && p.first <= 130 && p.second >= 105 && p.second <= 135)
        expected.insert(p);
    graph::ClearDevice();
    graph::SetViewPort(110, 105, 130, 135, true);
    // The same screen ends, made local to the viewport. Clipping must keep the pixels of the full
    // line, not start a new line with its own rounding at the edge.
    graph::Line(x1 - 110, y1 - 105, x2 - 110, y2 - 105);
    EXPECT_EQ(Ink(), expected);
  }
}

TEST_F(GraphLines, ViewportMovesTheOriginAndClipsOnlyWhenAsked) {
  graph::SetViewPort(100, 50, 200, 150, false);
  // Local -20 and 300 are screen columns 80 and 400, both outside 100 to 200, so they show whether
  // clipping is off.
  graph::Line(-20, 10, 300, 10);
  Pixels row = Ink();
  EXPECT_TRUE(row.count({80, 60}));
  EXPECT_TRUE(row.count({400, 60}));
  graph::ClearDevice();
  graph::SetViewPort(100, 50, 200, 150, true);
  graph::Line(-20, 10, 300, 10);
  row = Ink();
  // Columns 100 to 200, both included.
  EXPECT_EQ(row.size(), 101u);
  EXPECT_TRUE(row.count({100, 60}) && row.count({200, 60}));
}

TEST_F(GraphLines, FarAwayCoordinatesAreClippedWithoutTrouble) {
  // The ends lie 2^32 - 1 apart, more than an int can hold, yet all 640 columns of row 5 must be
  // drawn.
  graph::Line(INT_MIN, 5, INT_MAX, 5);
  EXPECT_EQ(Ink().size(), 640u);
  graph::ClearDevice();
  graph::Line(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  graph::Line(INT_MAX, 0, INT_MAX, 100);
  // Centre plus radius does not fit an int either. The circle's nearest point is still far from
  // the screen, so it adds no pixels.
  graph::Circle(INT_MAX, INT_MAX, INT_MAX);
  // The diagonal passes through the screen; nothing else reaches it.
  for (auto [x, y] : Ink()) EXPECT_EQ(x, y);
}

TEST_F(GraphLines, RectangleOutlinesBothCorners) {
  graph::Rectangle(30, 20, 10, 40);
  Pixels r = Ink();
  // Two sides of 21 pixels with the corners, columns 10 to 30, and two of 19 without them, rows 21
  // to 39: 80 in all.
  EXPECT_EQ(r.size(), 2u * 21 + 2u * 19);
  for (auto p : {std::pair{10, 20}, {30, 20}, {10, 40}, {30, 40}}) EXPECT_TRUE(r.count(p));
  EXPECT_FALSE(r.count({20, 30}));
}

TEST_F(GraphLines, CircleIsRoundAndSymmetric) {
  graph::Circle(200, 200, 0);
  EXPECT_EQ(Ink(), (Pixels{{200, 200}}));
  for (int radius : {1, 2, 5, 8, 13, 30}) {
    SCOPED_TRACE(radius);
    graph::ClearDevice();
    graph::Circle(200, 200, radius);
    Pixels c = Ink();
    for (auto [x, y] : c) {
      const int dx = x - 200, dy = y - 200;
      // Two axis reflections and one swap, asked of each pixel in the set, together give the
      // symmetry of all eight octants.
      for (auto m : {std::pair{dx, -dy}, {-dx, dy}, {dy, dx}}) {
        EXPECT_TRUE(c.count({200 + m.first, 200 + m.second})) << dx << "," << dy;
      }
      // A pixel one step too far out on an axis is off by 1 and fails.
      EXPECT_LT(std::abs(std::hypot(dx, dy) - radius), 0.75) << dx << "," << dy;
    }
    // Top and right suffice, as the symmetry above supplies bottom and left.
    for (auto p : {std::pair{200, 200 - radius}, {200 + radius, 200}}) EXPECT_TRUE(c.count(p));
    // Closed: a fill from the centre stays inside.
    graph::SetFillPattern({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 2);
    graph::FloodFill(200, 200, 15);
    // A gap in the circle would let colour 2 out and onto these neighbours just beyond it.
    EXPECT_EQ(graph::GetPixel(200 + radius + 1, 200), 0);
    EXPECT_EQ(graph::GetPixel(200, 200 - radius - 1), 0);
  }
}

}  // namespace
