/*
 * Draws hexagon outlines around known centres and compares the lit pixels with fixed coordinates.
 * The small hexagon stands on a point and is checked whole and side by side, the great one lies on
 * a flat side. Lit and LitBox look at the screen as a whole, so drawings that must be told apart
 * need a ClearDevice between them.
 */
#include "render/hex_outline.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "graph/graph.h"
#include "render/drawing_fixture.h"

namespace {

using render_test::Box;
using render_test::Lit;
using render_test::LitBox;
using render_test::Pixel;
using render_test::PixelSet;

class HexOutlineTest : public render_test::DrawingTest {};

TEST_F(HexOutlineTest, SizeZeroIsTwoPixels) {
  render::DrawHex(0, 50, 60, 15);
  EXPECT_EQ(Lit(), (PixelSet{{50, 60}, {50, 61}}));
}

TEST_F(HexOutlineTest, SizeTwoIsTheSmallestHexagon) {
  render::DrawHex(2, 50, 60, 15);
  // top (50, 59), upper vertices (49, 60) (51, 60), lower (49, 61) (51, 61),
  // bottom (50, 61)
  EXPECT_EQ(Lit(), (PixelSet{{50, 59}, {49, 60}, {51, 60}, {49, 61}, {51, 61}, {50, 61}}));
}

TEST_F(HexOutlineTest, SizeSevenHasItsVerticesAndNothingOutside) {
  render::DrawHex(7, 100, 100, 12);
  for (auto [x, y] : PixelSet{{100, 97}, {97, 99}, {103, 99}, {97, 103}, {103, 103}, {100, 104}})
    EXPECT_EQ(Pixel(x, y), 12) << x << "," << y;
  // The rows reach from 3 above the centre to 4 below it, the columns 3 to either side.
  for (auto [x, y] : Lit()) {
    EXPECT_TRUE(x >= 97 && x <= 103 && y >= 97 && y <= 104) << x << "," << y;
  }
  // Both vertical sides are whole.
  for (int y = 99; y <= 103; ++y) {
    EXPECT_EQ(Pixel(97, y), 12);
    EXPECT_EQ(Pixel(103, y), 12);
  }
  EXPECT_EQ(Pixel(100, 100), 0);
  EXPECT_EQ(graph::GetColor(), 12);
}

TEST_F(HexOutlineTest, OddWidthPutsTheRightSideOneFurther) {
  render::DrawHex(20, 100, 100, 15);  // width 17, half width 8
  EXPECT_EQ(Pixel(91, 100), 0);
  EXPECT_EQ(Pixel(92, 100), 15);
  // The left side is at 100 - 8 = 92 and the right one at 92 + 17 = 109, 9 columns from the
  // centre.
  EXPECT_EQ(Pixel(109, 100), 15);
  EXPECT_EQ(Pixel(110, 100), 0);
}

TEST_F(HexOutlineTest, TheSixSidesMakeTheOutline) {
  for (int size : {7, 12, 20, 37, 66}) {
    graph::ClearDevice();
    render::DrawHex(size, 200, 200, 15);
    const PixelSet whole = Lit();
    PixelSet sides;
    for (int side = 0; side < 6; ++side) {
      graph::ClearDevice();
      render::DrawHexSide(size, 200, 200, side, 15);
      const PixelSet one = Lit();
      EXPECT_FALSE(one.empty());
      // A side may light no pixel that the whole outline lacks; the union compared below shows
      // that none is missing either.
      for (const auto& p : one) EXPECT_TRUE(whole.count(p)) << "size " << size << " side " << side;
      sides.insert(one.begin(), one.end());
    }
    EXPECT_EQ(sides, whole) << "size " << size;
  }
}

TEST_F(HexOutlineTest, EachSideRunsBetweenItsVertices) {
  // Size 20 at (100, 100): top (100, 90), upper vertices (92, 95) (109, 95),
  // lower vertices (92, 106) (109, 106), bottom (100, 110).
  const Box expected[6] = {{92, 106, 100, 110}, {92, 95, 92, 106},   {92, 90, 100, 95},
                           {100, 90, 109, 95},  {109, 95, 109, 106}, {100, 106, 109, 110}};
  // Sides count clockwise from the lower left one, and the boxes give left, top, right and bottom.
  for (int side = 0; side < 6; ++side) {
    graph::ClearDevice();
    render::DrawHexSide(20, 100, 100, side, 15);
    EXPECT_EQ(LitBox(), expected[side]) << "side " << side;
  }
}

TEST_F(HexOutlineTest, SideOutsideTheSixOnlySetsTheColour) {
  // Starts from another colour, so that the 9 read at the end must come from DrawHexSide.
  graph::SetColor(15);
  render::DrawHexSide(20, 100, 100, 6, 9);
  render::DrawHexSide(20, 100, 100, 255, 9);
  EXPECT_TRUE(Lit().empty());
  EXPECT_EQ(graph::GetColor(), 9);
}

TEST_F(HexOutlineTest, OutlinesCountFromTheViewport) {
  graph::SetViewPort(10, 20, 469, 469, true);
  render::DrawHex(0, 5, 5, 15);
  EXPECT_EQ(Lit(), (PixelSet{{15, 25}, {15, 26}}));
}

TEST_F(HexOutlineTest, GreatHexOutlineIsFlatTopped) {
  // Size 36: width 31, half height 15, quarter 9, half 18.
  render::DrawGHex(36, 200, 100, 7);
  // Six vertices and the middle of the top side; the upper left vertex is at 200 - 9 = 191, 100 -
  // 15 = 85.
  for (auto [x, y] :
       PixelSet{{182, 100}, {191, 85}, {209, 85}, {218, 100}, {209, 115}, {191, 115}, {200, 85}})
    EXPECT_EQ(Pixel(x, y), 7) << x << "," << y;
  EXPECT_EQ(LitBox(), (Box{182, 85, 218, 115}));
  EXPECT_EQ(Pixel(200, 100), 0);
}

}  // namespace
