#include "geometry/hex_layout.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "support/map_fixture.h"

namespace geometry {
namespace {

using fixture::WorldOfSize;

int CountColumnsInside(int h) {
  int columns = 0;
  while (CellInWindow(h, columns, 0)) ++columns;
  return columns;
}

int CountRowsInside(int h, int column) {
  int rows = 0;
  while (CellInWindow(h, column, rows)) ++rows;
  return rows;
}

TEST(Metrics, DerivedValuesOfEveryZoomStep) {
  struct Case {
    int size, smallWidth, rowDistance, columnStep, greatWidth, greatHeight, columns, rowsEven,
        rowsOdd;
  };
  const Case cases[] = {
      {7, 6, 6, 36, 48, 48, 12, 9, 9},      {9, 8, 7, 48, 64, 56, 9, 8, 7},
      {12, 10, 10, 60, 80, 80, 7, 5, 5},    {16, 14, 13, 84, 112, 104, 5, 4, 3},
      {20, 17, 16, 102, 136, 128, 4, 3, 3}, {27, 23, 21, 138, 184, 168, 3, 2, 2},
      {37, 32, 28, 192, 256, 224, 2, 2, 1}, {66, 57, 50, 342, 456, 400, 1, 1, 0},
  };
  ASSERT_EQ(std::size(cases), HexSize.size());
  for (size_t step = 0; step < HexSize.size(); ++step) {
    const Case& c = cases[step];
    SCOPED_TRACE(testing::Message() << "zoom step " << step);
    EXPECT_EQ(HexSize[step], c.size);
    SmallHexMetrics s = SmallMetrics(c.size);
    GreatHexMetrics g = GreatMetrics(c.size);
    EXPECT_EQ(s.HS1, c.smallWidth);
    EXPECT_EQ(SmallWidth(c.size), c.smallWidth);
    EXPECT_EQ(s.HS3, c.rowDistance);
    EXPECT_EQ(g.HS3, c.columnStep);
    EXPECT_EQ(g.HS0, c.greatWidth);
    EXPECT_EQ(g.HS1, c.greatHeight);
    // Neighbouring great hexes interlock: six small widths across, four
    // small rows down to the next column's half-shifted hex.
    EXPECT_EQ(g.HS3, 6 * s.HS1);
    EXPECT_EQ(g.HS2, 4 * s.HS3);
    EXPECT_EQ(CountColumnsInside(c.size), c.columns);
    EXPECT_EQ(CountRowsInside(c.size, 0), c.rowsEven);
    EXPECT_EQ(CountRowsInside(c.size, 1), c.rowsOdd);

    // In the largest world, the window test lets exactly those cells in.
    model::World w = WorldOfSize(42, 27);
    int inside = 0;
    for (int gx = 1; gx <= 42; ++gx)
      for (int gy = 1; gy <= 27; ++gy) inside += CheckHexRange(w, c.size, 1, 1, gx, gy);
    EXPECT_EQ(inside, (c.columns + 1) / 2 * c.rowsEven + c.columns / 2 * c.rowsOdd);
  }
}

TEST(Metrics, SmallAndOddSizes) {
  struct Case {
    int size;
    SmallHexMetrics m;
  };
  const Case cases[] = {
      {0, {0, 0, 0, 1, 0, 0}},        {1, {1, 1, 0, 1, 0, 0}},
      {2, {2, 2, 1, 2, 0, 1}},        {7, {7, 6, 3, 6, 1, 3}},
      {20, {20, 17, 8, 16, 5, 10}},   {64, {64, 55, 27, 49, 16, 32}},
      {66, {66, 57, 28, 50, 16, 33}}, {255, {255, 221, 110, 192, 63, 127}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "size " << c.size);
    SmallHexMetrics m = SmallMetrics(c.size);
    EXPECT_EQ(m.HS0, c.m.HS0);
    EXPECT_EQ(m.HS1, c.m.HS1);
    EXPECT_EQ(m.HS2, c.m.HS2);
    EXPECT_EQ(m.HS3, c.m.HS3);
    EXPECT_EQ(m.HS4, c.m.HS4);
    EXPECT_EQ(m.HS5, c.m.HS5);
  }
  // A size is a Byte: anything else is taken as the Byte it would become.
  EXPECT_EQ(SmallMetrics(256).HS3, SmallMetrics(0).HS3);
  EXPECT_EQ(GreatMetrics(-1).HS0, GreatMetrics(255).HS0);
}

TEST(SmallHexOffset, RowsOfTheGreatHex) {
  struct Case {
    int n;
    Point offset;  // at size 7: width 6, half width 3, row distance 6, HS5 3
  };
  const Case cases[] = {
      {1, {-9, -21}},  {4, {9, -21}},  {5, {-12, -15}}, {7, {0, -15}},  {16, {-18, -3}},
      {19, {0, -3}},   {22, {18, -3}}, {23, {-21, 3}},  {30, {21, 3}},  {31, {-18, 9}},
      {38, {-15, 15}}, {43, {15, 15}}, {44, {-12, 21}}, {48, {12, 21}}, {0, {0, 0}},
      {49, {0, 0}},    {-3, {0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(SmallHexOffset(7, c.n), c.offset) << "number " << c.n;
}

// At odd widths the half-width offsets are truncated: the rows stand
// alternately on the columns of whole widths and HS2 to the left of them, so
// neighbouring rows are offset by HS2 and HS1 - HS2 pixels in turn.
TEST(SmallHexOffset, OddWidthsAlternateBetweenTwoColumnPhases) {
  for (int size : {20, 27, 66}) {
    SmallHexMetrics m = SmallMetrics(size);
    ASSERT_EQ(m.HS1 % 2, 1);
    for (int n = 1; n <= 48; ++n) {
      Point o = SmallHexOffset(size, n);
      int row = (o.Y + m.HS5) / m.HS3 + 3;  // 0..7
      int phase = ((o.X % m.HS1) + m.HS1) % m.HS1;
      EXPECT_EQ(phase, row % 2 == 1 ? 0 : m.HS1 - m.HS2) << "size " << size << " number " << n;
    }
  }
}

TEST(SmallHexOffset, EveryRowIsCentredAndEveryHexHasItsOwnPlace) {
  const int rowStarts[] = {1, 5, 10, 16, 23, 31, 38, 44, 49};
  for (int size : HexSize) {
    SmallHexMetrics m = SmallMetrics(size);
    std::set<std::pair<int, int>> places;
    for (int row = 0; row < 8; ++row) {
      Point first = SmallHexOffset(size, rowStarts[row]);
      Point last = SmallHexOffset(size, rowStarts[row + 1] - 1);
      EXPECT_EQ(first.Y, last.Y);
      EXPECT_EQ(first.Y, -m.HS5 + (row - 3) * m.HS3);
      // Mirror images about the vertical centre line, up to the odd pixel.
      EXPECT_LE(std::abs(first.X + last.X), m.HS1 % 2) << "size " << size << " row " << row + 1;
      for (int n = rowStarts[row]; n < rowStarts[row + 1]; ++n) {
        Point o = SmallHexOffset(size, n);
        EXPECT_EQ(o.X, first.X + (n - rowStarts[row]) * m.HS1);
        places.insert({o.X, o.Y});
      }
    }
    EXPECT_EQ(places.size(), 48u) << "size " << size;
  }
}

TEST(Placement, CentresOfTheScrollOriginAndItsNeighbours) {
  struct Case {
    int size, mapX, mapY, topX, topY, hexX, hexY;
    Point centre;
  };
  const Case cases[] = {
      {66, 42, 27, 1, 1, 1, 1, {228, 216}},
      {66, 42, 27, 17, 9, 17, 9, {228, 216}},
      {7, 42, 27, 1, 1, 1, 1, {24, 25}},
      {7, 42, 27, 1, 1, 2, 1, {60, 49}},  // half a great hex lower
      {7, 42, 27, 1, 1, 3, 1, {96, 25}},
      {7, 42, 27, 1, 1, 1, 2, {24, 73}},
      // Wrapped: the column left of the origin is the last screen column.
      {7, 4, 4, 2, 1, 1, 1, {3 * 36 + 24, 3 * 48 + 25 + 24}},
      // Coordinates beyond the world are taken modulo its size.
      {7, 4, 4, 1, 1, 5, 6, {24, 73}},
      {7, 4, 4, 1, 1, 0, 0, {3 * 36 + 24, 3 * 48 + 25 + 24}},
  };
  for (const auto& c : cases) {
    model::World w = WorldOfSize(c.mapX, c.mapY);
    EXPECT_EQ(GreatHexCentre(w, c.size, c.topX, c.topY, c.hexX, c.hexY), c.centre)
        << "size " << c.size << " origin " << c.topX << "/" << c.topY << " hex " << c.hexX << "/"
        << c.hexY;
  }
}

TEST(Placement, EvenScrollColumnShiftsTheOddColumnsUpOneRow) {
  model::World w = WorldOfSize(4, 4);
  ScreenCell topRow = PlaceGreatHex(w, 2, 3, 3, 3);
  EXPECT_EQ(topRow.Column, 1);
  EXPECT_EQ(topRow.Row, 3);  // MapYSize - 1
  ScreenCell nextRow = PlaceGreatHex(w, 2, 3, 3, 4);
  EXPECT_EQ(nextRow.Column, 1);
  EXPECT_EQ(nextRow.Row, 0);
  // The world keeps its shape: (3, 4) stands half a great hex below its NW
  // and NE neighbours (2, 3) and (4, 3).
  EXPECT_EQ(GreatHexCentre(w, 7, 2, 3, 3, 4).Y, GreatHexCentre(w, 7, 2, 3, 2, 3).Y + 24);
  EXPECT_EQ(PlaceGreatHex(w, 2, 3, 4, 3).Row, 0);

  // A tall world puts row TopY of the odd columns far below the window.
  model::World tall = WorldOfSize(42, 27);
  EXPECT_EQ(PlaceGreatHex(tall, 2, 1, 3, 1).Row, 26);
  EXPECT_FALSE(CheckHexRange(tall, 7, 2, 1, 3, 1));
  EXPECT_TRUE(CheckHexRange(w, 7, 2, 1, 3, 1));
}

TEST(Placement, EveryGreatHexGetsItsOwnScreenCell) {
  for (auto [mapX, mapY] : {std::pair{2, 1}, {4, 4}, {16, 10}, {42, 27}}) {
    model::World w = WorldOfSize(mapX, mapY);
    for (int topX : {1, 2, mapX}) {
      for (int topY : {1, mapY}) {
        std::set<std::pair<int, int>> cells;
        for (int gx = 1; gx <= mapX; ++gx) {
          for (int gy = 1; gy <= mapY; ++gy) {
            ScreenCell cell = PlaceGreatHex(w, topX, topY, gx, gy);
            ASSERT_TRUE(cell.Column >= 0 && cell.Column < mapX && cell.Row >= 0 && cell.Row < mapY);
            cells.insert({cell.Column, cell.Row});
          }
        }
        EXPECT_EQ(cells.size(), size_t(mapX * mapY)) << mapX << "x" << mapY;
      }
    }
  }
}

TEST(CheckHexRange, WrapsAroundTheWorld) {
  model::World w = WorldOfSize(4, 4);
  for (int topX = 1; topX <= 4; ++topX)
    for (int topY = 1; topY <= 4; ++topY)
      for (int gx = 0; gx <= 8; ++gx)
        for (int gy = 0; gy <= 8; ++gy)
          EXPECT_TRUE(CheckHexRange(w, HexSize[0], topX, topY, gx, gy))
              << topX << "/" << topY << " " << gx << "/" << gy;
  // Column 0 is column MapXSize.
  model::World wide = WorldOfSize(42, 27);
  EXPECT_FALSE(CheckHexRange(wide, HexSize[0], 1, 1, 0, 1));
  EXPECT_TRUE(CheckHexRange(wide, HexSize[0], 42, 1, 0, 1));
  EXPECT_TRUE(CheckHexRange(wide, HexSize[7], 42, 27, 0, 0));
  EXPECT_FALSE(CheckHexRange(wide, HexSize[7], 42, 27, 1, 1));
}

TEST(CheckHexRange, NoWorldHasNothingInside) {
  model::World none = WorldOfSize(0, 0);
  EXPECT_FALSE(CheckHexRange(none, HexSize[0], 1, 1, 1, 1));
  ScreenCell cell = PlaceGreatHex(none, 1, 1, 1, 1);
  EXPECT_EQ(cell.Column, 0);
  EXPECT_EQ(cell.Row, 0);
}

}  // namespace
}  // namespace geometry
