// Graphics mode, pixels, the viewport, bars and the flood fill.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <utility>
#include <vector>

#include "graph/graph.h"
#include "platform/machine.h"
#include "platform/random.h"

namespace {

// Draws through the graph calls and checks the result mainly in the machine's frame buffer,
// without going through the library's own reading call. Viewport coordinates go into the graph
// calls, while Count and Screen().At take absolute screen coordinates. Colour, fill pattern and
// viewport stay set from one call to the next, so the order of setters and drawing matters, and
// the fixture starts each test with InitGraph. The last test holds FloodFill against
// ReferenceFill, a plain second implementation, on sixty generated scenes.
constexpr graph::FillPatternType kSolid{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

auto& Screen() {
  return platform::TheMachine().Graphics;
}

// Both corners are included and the coordinates are absolute, whatever viewport is set. The bounds
// go to At as given, so keep them on the screen.
int Count(int color, int x1 = 0, int y1 = 0, int x2 = 639, int y2 = 479) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += Screen().At(x, y) == color;
  return n;
}

// The machine outlives a single test, so InitGraph puts back colour 15, the solid pattern,
// thickness 1 and the full viewport. Many expectations below count on these without setting them.
class GraphFill : public ::testing::Test {
 protected:
  void SetUp() override { graph::InitGraph(graph::VGA, graph::VGAHi, ""); }
};

TEST_F(GraphFill, InitGraphEntersTheStartingState) {
  // Everything up to CloseGraph disturbs the state, so that the second InitGraph has something to
  // undo. The viewport does not clip, so the pixel lands at (15, 15) and would spoil the count of
  // zeros if it survived.
  graph::SetColor(3);
  graph::SetPalette(4, 36);
  graph::SetViewPort(10, 10, 20, 20, false);
  graph::PutPixel(5, 5, 9);
  graph::CloseGraph();
  EXPECT_EQ(platform::TheMachine().Active, platform::Screen::Text);

  graph::InitGraph(graph::VGA, graph::VGAHi, "");
  EXPECT_EQ(platform::TheMachine().Active, platform::Screen::Graphics);
  EXPECT_EQ(Screen().Palette, platform::FrameBuffer{}.Palette);
  EXPECT_EQ(Count(0), 640 * 480);
  EXPECT_EQ(graph::GetColor(), 15);
  // Starts as all zeros, so the solid pattern compared below can only have come from
  // GetFillPattern.
  graph::FillPatternType pattern{};
  graph::GetFillPattern(pattern);
  EXPECT_EQ(pattern, kSolid);
  graph::Bar(0, 0, 2, 2);  // fill colour 15, whole screen as viewport
  EXPECT_EQ(Count(15), 9);
  graph::Line(100, 100, 110, 100);  // thickness 1
  // Columns 100 to 110 make 11 pixels. The box takes in rows 99 and 101 too, so a thicker line
  // would raise the count.
  EXPECT_EQ(Count(15, 100, 99, 110, 101), 11);
  EXPECT_EQ(graph::GetMaxX(), 639);
  EXPECT_EQ(graph::GetMaxY(), 479);
}

TEST_F(GraphFill, PaletteEntriesOutsideTheSixteenAreIgnored) {
  // A copy, not a reference: it must keep the old entries while SetPalette works on the live ones.
  const auto before = Screen().Palette;
  graph::SetPalette(16, 1);
  graph::SetPalette(-1, 1);
  EXPECT_EQ(Screen().Palette, before);
  graph::SetPalette(12, 20);
  EXPECT_EQ(Screen().Palette[12], 20);
}

TEST_F(GraphFill, DrawingMarksTheScreenChanged) {
  const auto gen = Screen().Generation;
  graph::PutPixel(1, 1, 4);
  EXPECT_GT(Screen().Generation, gen);
}

TEST_F(GraphFill, PixelsCountFromTheViewport) {
  // Corners are inclusive, so the viewport is 100 x 100 and its last local pixel (99, 99) is (199,
  // 149) on the screen.
  graph::SetViewPort(100, 50, 199, 149, true);
  graph::PutPixel(0, 0, 4);
  graph::PutPixel(99, 99, 5);
  graph::PutPixel(100, 0, 6);  // outside the viewport: clipped
  graph::PutPixel(-1, 0, 6);
  EXPECT_EQ(Screen().At(100, 50), 4);
  EXPECT_EQ(Screen().At(199, 149), 5);
  EXPECT_EQ(Count(6), 0);
  EXPECT_EQ(graph::GetPixel(0, 0), 4);
  EXPECT_EQ(graph::GetPixel(-100, -50), 0);
  // Written straight into the frame buffer because PutPixel would clip it. Local (-100, -50) is
  // 100 - 100, 50 - 50, the screen's corner.
  Screen().At(0, 0) = 7;
  EXPECT_EQ(graph::GetPixel(-100, -50), 7);  // reading is not clipped
  EXPECT_EQ(graph::GetPixel(-101, 0), 0);    // off the screen
  // 100 + 540 is column 640, one past the last.
  EXPECT_EQ(graph::GetPixel(540, 0), 0);
}

TEST_F(GraphFill, ClearingTheViewportAndTheDevice) {
  // Covers the screen in colour 15, so each 0 counted next was written by ClearViewPort. Columns
  // and rows 10 to 469 give 460 each.
  graph::Bar(0, 0, 639, 479);
  graph::SetViewPort(10, 10, 469, 469, true);
  graph::ClearViewPort();
  EXPECT_EQ(Count(0), 460 * 460);
  // The same number inside the viewport as on the whole screen means nothing outside it was
  // cleared.
  EXPECT_EQ(Count(0, 10, 10, 469, 469), 460 * 460);
  graph::ClearDevice();
  EXPECT_EQ(Count(0), 640 * 480);
  graph::PutPixel(0, 0, 3);  // the viewport is still in force
  EXPECT_EQ(Screen().At(10, 10), 3);
}

TEST_F(GraphFill, RefusedViewportsLeaveTheOldOne) {
  graph::SetViewPort(10, 10, 20, 20, true);
  // Off the left, past the right, past the bottom, then left and right swapped, top and bottom
  // swapped. Each asks for no clipping, so even a request that changed only the clip flag would
  // let the second pixel below through.
  for (auto v : std::vector<std::vector<int>>{
           {-1, 0, 5, 5}, {0, 0, 640, 10}, {0, 0, 10, 480}, {30, 0, 20, 10}, {0, 30, 10, 20}}) {
    graph::SetViewPort(v[0], v[1], v[2], v[3], false);
  }
  graph::PutPixel(0, 0, 3);
  // The old viewport's last local column is 20 - 10 = 10, so 11 is clipped.
  graph::PutPixel(11, 0, 3);
  EXPECT_EQ(Screen().At(10, 10), 3);
  EXPECT_EQ(Count(3), 1);
}

TEST_F(GraphFill, BarFillsBothCornersWithoutOutline) {
  // The line colour differs from the fill colour, so an outline would show up as pixels of colour
  // 4.
  graph::SetColor(4);
  graph::SetFillPattern(kSolid, 2);
  graph::Bar(30, 25, 10, 20);  // corners in either order
  EXPECT_EQ(Count(2), 21 * 6);
  EXPECT_EQ(Count(2, 10, 20, 30, 25), 21 * 6);
  EXPECT_EQ(Count(4), 0);
  graph::SetViewPort(20, 0, 639, 479, true);
  // Local columns -50 to 5 are screen columns -30 to 25; clipping at 20 leaves 20 to 25, six
  // pixels.
  graph::Bar(-50, 100, 5, 100);
  EXPECT_EQ(Count(2, 0, 100, 639, 100), 6);
}

TEST_F(GraphFill, PatternsAreAnchoredToTheScreen) {
  const graph::FillPatternType checker{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
  // A background of 15 shows that clear pattern bits write 0 instead of leaving the old pixel.
  graph::Bar(0, 0, 639, 479);
  graph::SetFillPattern(checker, 3);
  graph::Bar(8, 8, 15, 15);
  for (int y = 8; y <= 15; ++y)
    for (int x = 8; x <= 15; ++x) EXPECT_EQ(Screen().At(x, y), (x + y) % 2 == 0 ? 3 : 0);
}

// An outline of lines in colour 15, given by its corners.
void Outline(const std::vector<std::pair<int, int>>& corners) {
  graph::SetColor(15);
  for (std::size_t i = 0; i < corners.size(); ++i) {
    auto [x1, y1] = corners[i];
    // The modulo joins the last corner to the first and closes the outline; with four corners, i =
    // 3 leads back to corner 0.
    auto [x2, y2] = corners[(i + 1) % corners.size()];
    graph::Line(x1, y1, x2, y2);
  }
}

TEST_F(GraphFill, DiagonalOutlinesHoldTheFill) {
  const std::vector<std::vector<std::pair<int, int>>> shapes = {
      {{100, 90}, {110, 100}, {100, 110}, {90, 100}},                       // 45 degrees
      {{100, 95}, {120, 100}, {100, 105}, {80, 100}},                       // half-way steps
      {{100, 97}, {103, 99}, {103, 103}, {100, 104}, {97, 103}, {97, 99}},  // small hex of size 7
      {{100, 80}, {107, 120}, {93, 118}},                                   // steep triangle
  };
  for (const auto& shape : shapes) {
    graph::ClearDevice();
    Outline(shape);
    // Taken before filling, so that a fill which overwrites outline pixels is noticed.
    const int outline = Count(15);
    graph::SetFillPattern(kSolid, 2);
    graph::FloodFill(100, 100, 15);
    EXPECT_GT(Count(2), 0);
    EXPECT_EQ(Count(15), outline);
    // Nothing outside the outline's box is touched.
    EXPECT_EQ(Count(2, 0, 0, 639, 78) + Count(2, 0, 122, 639, 479) + Count(2, 0, 0, 78, 479) +
                  Count(2, 122, 0, 639, 479),
              0);
    // Inside, every pixel is the fill's or the outline's.
    graph::SetFillPattern(kSolid, 5);
    // Fills the outside from the screen's corner. A pixel still 0 afterwards would be a pocket
    // that neither fill reached.
    graph::FloodFill(0, 0, 15);
    EXPECT_EQ(Count(0), 0);
  }
}

TEST_F(GraphFill, TheViewportBoundsTheFill) {
  // The screen holds no border colour at all, so the viewport's edges alone must stop the fill: 31
  // columns by 41 rows, corners included.
  graph::SetViewPort(10, 20, 40, 60, true);
  graph::SetFillPattern(kSolid, 2);
  graph::FloodFill(5, 5, 15);
  EXPECT_EQ(Count(2), 31 * 41);
  EXPECT_EQ(Count(2, 10, 20, 40, 60), 31 * 41);
}

TEST_F(GraphFill, SeedsOnTheBorderOrOutsideTheViewportFillNothing) {
  graph::Rectangle(10, 10, 30, 30);
  graph::SetFillPattern(kSolid, 2);
  graph::FloodFill(10, 20, 15);
  graph::SetViewPort(100, 100, 200, 200, true);
  // 100 - 80 puts the seed at (20, 20) on the screen.
  graph::FloodFill(-80, -80, 15);  // inside the rectangle, but not the viewport
  // Screen (201, 150), one column past the viewport's right edge.
  graph::FloodFill(101, 50, 15);
  EXPECT_EQ(Count(2), 0);
}

TEST_F(GraphFill, FillingInTheBorderColourStops) {
  graph::Rectangle(10, 10, 30, 30);
  // Fill and border colour are equal, so pixels already filled look like border. The fill must
  // still reach the whole inside, giving a full 21 x 21 square with the outline.
  graph::SetFillPattern(kSolid, 15);
  graph::FloodFill(20, 20, 15);
  EXPECT_EQ(Count(15, 10, 10, 30, 30), 21 * 21);
  EXPECT_EQ(Count(15), 21 * 21);
}

TEST_F(GraphFill, PatternFillsAndPixelsOfTheFillColourDoNotStopIt) {
  graph::Rectangle(10, 10, 40, 40);
  // A wall of the fill colour inside the region must not cut it in two.
  graph::SetColor(2);
  graph::Line(25, 11, 25, 39);
  // The two lines cross and split the inside into four quarters, with the seed in the first. All
  // 29 x 29 pixels must end up in colour 2, the cross included.
  graph::Line(11, 25, 39, 25);
  graph::SetFillPattern(kSolid, 2);
  graph::FloodFill(12, 12, 15);
  EXPECT_EQ(Count(2), 29 * 29);

  graph::ClearDevice();
  graph::SetColor(15);
  graph::Rectangle(10, 10, 40, 40);
  const graph::FillPatternType stripes{0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0};
  graph::Bar(11, 11, 39, 39);  // colour 15 inside; the pattern writes 0 into half of it
  graph::SetFillPattern(stripes, 4);
  // With border 0 the outline does not stop the fill; the empty pixels around the rectangle do.
  // The stripes write 0 as they go, and these new zeros must not be taken for border.
  graph::FloodFill(20, 20, 0);
  EXPECT_EQ(Count(4, 11, 11, 39, 39) + Count(0, 11, 11, 39, 39), 29 * 29);
  EXPECT_GT(Count(4), 0);
}

// The plain 4-connected fill, one pixel at a time: what the span fill must
// give, pixel for pixel, on any screen.  Coordinates are absolute.
std::vector<uint8_t> ReferenceFill(std::vector<uint8_t> pixels, int sx, int sy, uint8_t border,
                                   uint8_t color, const graph::FillPatternType& pattern, int x1,
                                   int y1, int x2, int y2) {
  // Border tests read the untouched pixels and results go to out, so what the fill writes can
  // never stop it, even in the border colour or 0.
  std::vector<bool> seen(pixels.size());
  std::vector<uint8_t> out = pixels;
  if (pixels[sy * 640 + sx] == border) return out;
  std::deque<std::pair<int, int>> todo{{sx, sy}};
  // Marked when queued, not when taken out, so no pixel enters the queue twice.
  seen[sy * 640 + sx] = true;
  while (!todo.empty()) {
    auto [x, y] = todo.front();
    todo.pop_front();
    // Row y & 7 of the pattern, highest bit leftmost: x = 11 gives 11 & 7 = 3 and so bit 4. A
    // clear bit writes 0.
    out[y * 640 + x] = (pattern[y & 7] >> (7 - (x & 7))) & 1 ? color : 0;
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const int nx = x + dx, ny = y + dy;
      // Must come before the index is formed: nx = -1 would otherwise land on the last pixel of
      // the row above.
      if (nx < x1 || nx > x2 || ny < y1 || ny > y2) continue;
      const int i = ny * 640 + nx;
      if (seen[i] || pixels[i] == border) continue;
      seen[i] = true;
      todo.push_back({nx, ny});
    }
  }
  return out;
}

TEST_F(GraphFill, SpanFillAgreesWithAPlainFillOnTangledScenes) {
  // Lines and circles of a few colours, crossing each other and the viewport,
  // make pockets, spirals and regions that touch the viewport's edges.
  const graph::FillPatternType checker{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
  // The fixed seed repeats the same scenes on each run, so a failing scene number can be looked at
  // again.
  platform::SplitMix64 random(20240601);
  // Both ends can come up: between(0, 1) asks for Below(2). hi must not be less than lo.
  auto between = [&random](int lo, int hi) {
    return lo + static_cast<int>(random.Below(static_cast<uint32_t>(hi - lo + 1)));
  };
  for (int scene = 0; scene < 60; ++scene) {
    SCOPED_TRACE(testing::Message() << "scene " << scene);
    // The previous scene left its small viewport set; the lines below need absolute coordinates
    // and must run beyond the new one.
    graph::SetViewPort(0, 0, 639, 479, true);
    graph::ClearDevice();
    const int x1 = between(0, 300), y1 = between(0, 200);
    const int x2 = between(x1, std::min(639, x1 + 200)), y2 = between(y1, std::min(479, y1 + 200));
    for (int k = 0; k < 25; ++k) {
      graph::SetColor(between(1, 4));
      graph::SetLineStyle(graph::SolidLn, 0, between(0, 1) ? graph::NormWidth : graph::ThickWidth);
      if (k % 5 == 0) {
        graph::Circle(between(x1 - 20, x2 + 20), between(y1 - 20, y2 + 20), between(0, 60));
      } else {
        graph::Line(between(x1 - 40, x2 + 40), between(y1 - 40, y2 + 40), between(x1 - 40, x2 + 40),
                    between(y1 - 40, y2 + 40));
      }
    }
    graph::SetLineStyle(graph::SolidLn, 0, graph::NormWidth);
    const int sx = between(x1, x2), sy = between(y1, y2);
    // The border may be the background 0 or a line colour, and the fill colour may equal it, so
    // the awkward cases above turn up here as well.
    const auto border = static_cast<uint8_t>(between(0, 4));
    const auto color = static_cast<uint8_t>(between(0, 15));
    const graph::FillPatternType& pattern = scene % 4 == 3 ? checker : kSolid;
    const std::vector<uint8_t> before(Screen().Pixels.begin(), Screen().Pixels.end());
    const std::vector<uint8_t> expected =
        ReferenceFill(before, sx, sy, border, color, pattern, x1, y1, x2, y2);

    // Set only after the scene is drawn and copied. From here on the seed is local, hence sx - x1
    // and sy - y1, while ReferenceFill took it as absolute.
    graph::SetViewPort(x1, y1, x2, y2, true);
    graph::SetFillPattern(pattern, color);
    graph::FloodFill(sx - x1, sy - y1, border);
    const std::vector<uint8_t> after(Screen().Pixels.begin(), Screen().Pixels.end());
    for (std::size_t i = 0; i < after.size(); ++i) {
      // Stops at the first wrong pixel; a leaking fill could otherwise report many thousands.
      ASSERT_EQ(after[i], expected[i])
          << "at " << i % 640 << "," << i / 640 << ", seed " << sx << "," << sy << ", border "
          << int(border) << ", colour " << int(color);
    }
  }
}

}  // namespace
