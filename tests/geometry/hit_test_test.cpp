#include "geometry/hit_test.h"

#include <gtest/gtest.h>

#include <vector>

#include "geometry/hex_layout.h"
#include "geometry/wrap.h"
#include "support/map_fixture.h"

namespace geometry {
namespace {

using fixture::WorldOfSize;

struct Hit {
  int GX, GY, GH;
  bool operator==(const Hit&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Hit& h) {
  return os << "(" << h.GX << ", " << h.GY << ") #" << h.GH;
}

// Every great hex of the world probed from the scroll origin, as a click
// does; the great hex coordinates are wrapped back into the world.
std::vector<Hit> ProbeAll(const model::World& w, int size, int topX, int topY, int px, int py) {
  std::vector<Hit> hits;
  for (int cx = topX; cx < topX + w.MapXSize; ++cx)
    for (int cy = topY; cy < topY + w.MapYSize; ++cy)
      if (uint8_t gh = CheckGreatHex(w, size, topX, topY, cx, cy, px, py))
        hits.push_back({Wrap(cx, w.MapXSize), Wrap(cy, w.MapYSize), gh});
  return hits;
}

TEST(CheckSmallHex, CatchAreaIsTheRectangleWithTwoTriangles) {
  struct Case {
    int size, dx, dy;  // the point relative to the centre (100, 100)
    bool inside;
  };
  const Case cases[] = {
      // Size 7: rectangle x 97..103, y 99..105; t = 1 for |dx| <= 1, 0 beyond.
      {7, -3, -1, true},
      {7, 3, 5, true},
      {7, -4, 0, false},
      {7, 4, 0, false},
      {7, 0, -2, true},
      {7, 0, 6, true},
      {7, 0, -3, false},
      {7, 0, 7, false},
      {7, -1, -2, true},
      {7, 1, 6, true},
      {7, -2, -2, false},
      {7, 2, 6, false},
      // Size 9: half width 4, HS4 2; t = Round(1.5) = 2 at |dx| = 1,
      // Round(1) = 1 at 2 and Round(0.5) = 0 at 3.
      {9, 1, -4, true},
      {9, 1, -5, false},
      {9, -2, -3, true},
      {9, 2, -4, false},
      {9, 3, -2, true},
      {9, 3, -3, false},
      {9, -1, 7, true},
      {9, -1, 8, false},
      {9, 3, 6, false},
      {9, 0, -4, true},
      {9, 4, 5, true},
      {9, 5, 0, false},
      // Size 20 (odd width 17): the right side is HS2 + 1 from the centre,
      // where the triangles are gone.
      {20, 9, -5, true},
      {20, 9, -6, false},
      {20, 9, 11, true},
      {20, 9, 12, false},
      {20, -8, -5, true},
      {20, -9, 0, false},
      {20, 0, -10, true},
      {20, 0, -11, false},
      // Sizes 0 and 1 have no half width and so no triangles.
      {1, 0, 0, true},
      {1, 1, 1, true},
      {1, 0, -1, false},
      {1, 0, 2, false},
      {1, -1, 0, false},
      {1, 2, 0, false},
      {0, 0, 0, true},
      {0, 0, 1, true},
      {0, 1, 0, false},
      {0, 0, -1, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CheckSmallHex(c.size, 100, 100, 100 + c.dx, 100 + c.dy), c.inside)
        << "size " << c.size << " at " << c.dx << "/" << c.dy;
  }
}

TEST(CheckGreatHex, OverlapOfTwoRowsGoesToTheLowerRow) {
  model::World w = WorldOfSize(16, 10);
  // Size 9: small hex 6 stands half a width right of and one row below 1.
  Point one = SmallHexCenter(w, 9, 1, 1, 3, 2, 1);
  Point six = SmallHexCenter(w, 9, 1, 1, 3, 2, 6);
  ASSERT_EQ(six.X - one.X, 4);
  ASSERT_EQ(six.Y - one.Y, 7);
  EXPECT_TRUE(CheckSmallHex(9, one.X, one.Y, one.X + 1, one.Y + 5));
  EXPECT_TRUE(CheckSmallHex(9, six.X, six.Y, one.X + 1, one.Y + 5));
  EXPECT_EQ(CheckGreatHex(w, 9, 1, 1, 3, 2, one.X + 1, one.Y + 5), 6);
  EXPECT_EQ(CheckGreatHex(w, 9, 1, 1, 3, 2, one.X + 1, one.Y + 4), 1);
  // In one row, the hex further right wins its shared side.
  Point two = SmallHexCenter(w, 9, 1, 1, 3, 2, 2);
  EXPECT_EQ(CheckGreatHex(w, 9, 1, 1, 3, 2, two.X - 4, two.Y), 2);
  EXPECT_EQ(CheckGreatHex(w, 9, 1, 1, 3, 2, two.X - 5, two.Y), 1);
}

TEST(CheckGreatHex, EverySmallHexInsideTheWindowIsFoundAtItsCentre) {
  struct Origin {
    int mapX, mapY, topX, topY;
  };
  // An even TopX in a short world shows row TopY of the odd columns in the
  // last screen row.
  const Origin origins[] = {
      {42, 27, 1, 1}, {42, 27, 2, 3}, {42, 27, 41, 26}, {4, 4, 2, 1}, {2, 1, 2, 1}};
  for (const auto& o : origins) {
    model::World w = WorldOfSize(o.mapX, o.mapY);
    for (int size : HexSize) {
      SCOPED_TRACE(testing::Message() << o.mapX << "x" << o.mapY << " origin " << o.topX << "/"
                                      << o.topY << " size " << size);
      int inside = 0;
      for (int gx = 1; gx <= o.mapX; ++gx) {
        for (int gy = 1; gy <= o.mapY; ++gy) {
          if (!CheckHexRange(w, size, o.topX, o.topY, gx, gy)) continue;
          ++inside;
          for (int n = 1; n <= 48; ++n) {
            Point p = SmallHexCenter(w, size, o.topX, o.topY, gx, gy, n);
            ASSERT_EQ(ProbeAll(w, size, o.topX, o.topY, p.X, p.Y), (std::vector{Hit{gx, gy, n}}));
          }
        }
      }
      EXPECT_GT(inside, 0);
    }
  }
}

TEST(CheckGreatHex, LastScreenRowOfAnOddColumnUnderAnEvenScrollColumn) {
  model::World w = WorldOfSize(4, 4);
  // Great hex (3, 1) under origin (2, 1) stands in screen cell (1, 3), centred
  // at window point (60, 193); its small hex 23 lies at (-21, 3) from there.
  EXPECT_EQ(CheckGreatHex(w, 7, 2, 1, 3, 1, 10 + 60 - 21, 10 + 193 + 3), 23);
  EXPECT_EQ(CheckGreatHex(w, 7, 2, 1, 7, 5, 10 + 60 - 21, 10 + 193 + 3), 23);
  EXPECT_EQ(CheckHexSide(w, 7, 2, 1, 3, 1, 23, 10 + 60 - 21 - 3, 10 + 193 + 3 - 1), 2);
  EXPECT_EQ(CheckHexSide(w, 7, 2, 1, 3, 1, 23, 10 + 60 - 21 - 3, 10 + 193 + 3 - 2), 3);
}

TEST(CheckGreatHex, PointsLeftOfAndAboveTheMapGiveNothing) {
  for (auto [mapX, mapY] : {std::pair{42, 27}, {4, 4}, {2, 1}}) {
    model::World w = WorldOfSize(mapX, mapY);
    for (int size : HexSize) {
      for (int topX : {1, 2}) {
        for (int along = 0; along < 480; along += 1) {
          // The window's frame at x = 9 and y = 9, and points off the screen.
          for (Point p : {Point{9, along}, Point{along, 9}, Point{-5, along}, Point{along, -40}}) {
            ASSERT_TRUE(ProbeAll(w, size, topX, 1, p.X, p.Y).empty())
                << mapX << "x" << mapY << " size " << size << " at " << p.X << "/" << p.Y;
          }
        }
      }
    }
  }
}

TEST(CheckGreatHex, NoWorldHasNoHex) {
  model::World none = WorldOfSize(0, 0);
  EXPECT_EQ(CheckGreatHex(none, 7, 1, 1, 1, 1, 34, 35), 0);
}

TEST(CheckHexSide, SectorsAroundTheCentre) {
  model::World w = WorldOfSize(42, 27);
  // Size 7, small hex 19 of great hex (1, 1) is centred at screen (34, 32).
  Point c = SmallHexCenter(w, 7, 1, 1, 1, 1, 19);
  ASSERT_EQ(c, (Point{34, 32}));
  struct Case {
    int dx, dy, side;
  };
  const Case cases[] = {
      {-3, -1, 2}, {-3, -2, 3}, {3, 2, 6},  {-3, 1, 2}, {-3, 2, 1}, {3, -1, 5},
      {3, -2, 4},  {3, 1, 5},   {-1, 0, 2}, {1, 0, 5},  {0, -5, 0}, {0, 4, 0},
      {0, 0, 0},   {-1, -9, 3}, {1, -9, 4}, {-1, 9, 1}, {1, 9, 6},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(CheckHexSide(w, 7, 1, 1, 1, 1, 19, c.X + k.dx, c.Y + k.dy), k.side)
        << k.dx << "/" << k.dy;
  }
  // A number outside 1..48 tests against the great hex's own centre.
  EXPECT_EQ(CheckHexSide(w, 7, 1, 1, 1, 1, 0, 34 - 3, 35 - 1), 2);
  EXPECT_EQ(CheckHexSide(w, 7, 1, 1, 1, 1, 49, 34, 35 + 8), 0);
}

// Points exactly on a dividing line count for W or E, and the pixel beyond
// it for the sector on the other side, at every zoom step.
TEST(CheckHexSide, DividingLinesBelongToTheSideSectors) {
  model::World w = WorldOfSize(42, 27);
  for (int size : HexSize) {
    SmallHexMetrics m = SmallMetrics(size);
    Point c = SmallHexCenter(w, size, 1, 1, 1, 1, 19);
    auto side = [&](int rx, int ry) {
      return CheckHexSide(w, size, 1, 1, 1, 1, 19, c.X + rx, c.Y + ry);
    };
    for (int ry = -2 * m.HS0; ry <= 2 * m.HS0; ++ry) EXPECT_EQ(side(0, ry), 0) << size;
    int lines = 0;
    for (int rx = 1; rx <= 3 * m.HS2; ++rx) {
      if (m.HS4 * rx % m.HS2 != 0) continue;
      int ry = m.HS4 * rx / m.HS2;  // on the lines through the vertices
      SCOPED_TRACE(testing::Message() << "size " << size << " rx " << rx << " ry " << ry);
      ++lines;
      EXPECT_EQ(side(-rx, -ry), 2);
      EXPECT_EQ(side(-rx, ry), 2);
      EXPECT_EQ(side(rx, -ry), 5);
      EXPECT_EQ(side(rx, ry), 5);
      EXPECT_EQ(side(-rx, -ry - 1), 3);
      EXPECT_EQ(side(-rx, ry + 1), 1);
      EXPECT_EQ(side(rx, -ry - 1), 4);
      EXPECT_EQ(side(rx, ry + 1), 6);
    }
    EXPECT_GT(lines, 0) << size;
  }
}

TEST(CheckHexSide, SizesWithoutHalfWidthHaveOnlyWestAndEast) {
  model::World w = WorldOfSize(4, 4);
  for (int size : {0, 1}) {
    Point c = SmallHexCenter(w, size, 1, 1, 1, 1, 7);
    for (int ry : {-3, 0, 3}) {
      EXPECT_EQ(CheckHexSide(w, size, 1, 1, 1, 1, 7, c.X - 2, c.Y + ry), 2);
      EXPECT_EQ(CheckHexSide(w, size, 1, 1, 1, 1, 7, c.X + 2, c.Y + ry), 5);
      EXPECT_EQ(CheckHexSide(w, size, 1, 1, 1, 1, 7, c.X, c.Y + ry), 0);
    }
  }
}

}  // namespace
}  // namespace geometry
