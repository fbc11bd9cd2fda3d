#include "render/map_window.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "geometry/hex_layout.h"
#include "geometry/wrap.h"
#include "graph/graph.h"
#include "platform/machine.h"
#include "render/drawing_fixture.h"
#include "render/small_hex.h"
#include "shell/graphics.h"
#include "support/map_fixture.h"

namespace {

using render_test::Lit;
using render_test::Pixel;

struct PlainTerrain {
  uint8_t Code;
  int Fill;
};
constexpr std::array<PlainTerrain, 10> Plains{{{0x00, 9},
                                               {0x01, 1},
                                               {0x22, 10},
                                               {0x23, 2},
                                               {0x24, 14},
                                               {0x25, 5},
                                               {0x42, 12},
                                               {0x62, 6},
                                               {0x88, 8},
                                               {0x8A, 4}}};

// Neighbouring small hexes and great hexes get different terrains, so that a
// hex drawn in the wrong place shows the wrong colour.
const PlainTerrain& TerrainAt(int gx, int gy, int n) {
  return Plains[(gx * 7 + gy * 3 + n) % 10];
}

model::World VariedWorld(int xSize, int ySize) {
  auto w = fixture::BlankWorld(xSize, ySize);
  for (int gx = 1; gx <= xSize; ++gx) {
    for (int gy = 1; gy <= ySize; ++gy) {
      for (int n = 1; n <= 48; ++n) model::Cell(w, gx, gy, n).Terrain = TerrainAt(gx, gy, n).Code;
    }
  }
  return w;
}

std::vector<uint8_t> Image() {
  const auto& p = platform::TheMachine().Graphics.Pixels;
  return {p.begin(), p.end()};
}

class MapWindowTest : public render_test::DrawingTest {};

TEST_F(MapWindowTest, EveryWholeSmallHexShowsItsTerrainWhereItBelongs) {
  struct World {
    int X, Y;
  };
  struct Origin {
    int TopX, TopY;
  };
  for (World size : {World{42, 27}, World{4, 4}, World{2, 1}, World{16, 10}}) {
    auto w = VariedWorld(size.X, size.Y);
    for (Origin o : {Origin{1, 1}, Origin{2, 1}, Origin{3, 5}, Origin{42, 27}, Origin{2, 27},
                     Origin{17, 13}}) {
      const int topX = geometry::Wrap(o.TopX, size.X), topY = geometry::Wrap(o.TopY, size.Y);
      for (int size7 : geometry::HexSize) {
        SCOPED_TRACE(testing::Message() << "world " << size.X << "x" << size.Y << " from (" << topX
                                        << ", " << topY << ") size " << size7);
        graph::ClearDevice();
        render::DrawMap(w, size7, topX, topY, {});
        const geometry::SmallHexMetrics m = geometry::SmallMetrics(size7);
        int checked = 0;
        for (int gx = 1; gx <= size.X; ++gx) {
          for (int gy = 1; gy <= size.Y; ++gy) {
            const geometry::ScreenCell cell = geometry::PlaceGreatHex(w, topX, topY, gx, gy);
            if (!geometry::CellInWindow(size7, cell.Column, cell.Row)) continue;
            for (int n = 1; n <= 48; ++n) {
              const geometry::Point p = geometry::SmallHexCenter(w, size7, topX, topY, gx, gy, n);
              const bool whole = p.X - m.HS2 >= 10 && p.X - m.HS2 + m.HS1 <= 469 &&
                                 p.Y - m.HS5 >= 10 && p.Y - m.HS5 + m.HS0 <= 469;
              if (!whole) continue;
              ASSERT_EQ(Pixel(p.X, p.Y), TerrainAt(gx, gy, n).Fill)
                  << "great hex (" << gx << ", " << gy << ") small hex " << n;
              ++checked;
            }
          }
        }
        EXPECT_GT(checked, 0);
      }
    }
  }
}

TEST_F(MapWindowTest, GreatHexOneOneAtTheSmallestZoom) {
  auto w = fixture::BlankWorld(42, 27, 0x00);
  for (int n = 1; n <= 48; ++n) model::Cell(w, 1, 1, n).Terrain = 0x22;
  render::DrawMapWindow(w, 7, 1, 1, {});
  // Centred at window point (24, 25): small hex 19 sits 3 pixels above it,
  // the top side of the great hex's outline 24 above.
  EXPECT_EQ(Pixel(34, 32), 10);
  for (int x = 22; x <= 46; ++x) EXPECT_EQ(Pixel(x, 11), 15) << x;
}

TEST_F(MapWindowTest, SmallWorldIsShownOnceAndTheRestStaysBlack) {
  auto w = VariedWorld(4, 4);
  for (int topX : {1, 2}) {
    graph::ClearDevice();
    render::DrawMapWindow(w, 7, topX, 1, {});
    // Four columns of 36 pixels, four rows of 48 (the lowest small hexes
    // reach one pixel below): nothing right of x 166 or below y 228.
    for (int y = 10; y <= 469; ++y) {
      for (int x = 10; x <= 469; ++x) {
        if (x > 166 || y > 228) {
          ASSERT_EQ(Pixel(x, y), 0) << x << "," << y;
        }
      }
    }
  }
  // Scrolled to column 2, great hex (1, 1) stands in screen column 3, and in
  // the last screen row, since its column is odd and the origin's even.
  EXPECT_EQ(Pixel(142, 188), TerrainAt(1, 1, 7).Fill);
  // The top half-row of screen column 1 stays black.
  EXPECT_EQ(Pixel(70, 20), 0);
}

TEST_F(MapWindowTest, MapClearsOnlyTheWindowAndLeavesTheWholeScreenViewport) {
  auto w = fixture::BlankWorld(4, 4, 0x22);
  graph::SetFillColor(5);
  graph::Bar(0, 0, 639, 479);
  render::DrawMap(w, 7, 1, 1, {});
  EXPECT_EQ(Pixel(9, 9), 5);
  EXPECT_EQ(Pixel(470, 470), 5);
  EXPECT_EQ(Pixel(10, 469), 0);
  EXPECT_EQ(Pixel(300, 300), 0);
  graph::PutPixel(0, 0, 3);
  EXPECT_EQ(Pixel(0, 0), 3);
  render::DrawRaster(w, 7);
  graph::PutPixel(1, 0, 3);
  EXPECT_EQ(Pixel(1, 0), 3);
}

TEST_F(MapWindowTest, RasterAtZoomSixOutlinesThreeCells) {
  auto w = fixture::BlankWorld(42, 27);
  render::DrawRaster(w, 37);
  // Top sides of cells (0, 0), (0, 1) and (1, 0).
  EXPECT_EQ(Pixel(138, 19), 15);
  EXPECT_EQ(Pixel(138, 243), 15);
  EXPECT_EQ(Pixel(330, 131), 15);
  // Cell (1, 1) has no room: its bottom side and its right-hand sides.
  EXPECT_EQ(Pixel(330, 467), 0);
  EXPECT_EQ(Pixel(426, 411), 0);
}

TEST_F(MapWindowTest, ScreenCellsDoNotDependOnTheScrollOrigin) {
  // Outlines of small and great hexes stand at the same pixels wherever the
  // map is scrolled to.
  auto w = VariedWorld(42, 27);
  render::DrawMapWindow(w, 12, 1, 1, {});
  const auto origin = render_test::WithColor(15);
  graph::ClearDevice();
  render::DrawMapWindow(w, 12, 4, 9, {});
  EXPECT_EQ(render_test::WithColor(15), origin);
}

TEST_F(MapWindowTest, SingleHexIsNotClippedToTheWindow) {
  auto w = fixture::BlankWorld(42, 27, 0x22);
  render::DrawMapWindow(w, 27, 1, 1, {});
  // Small hex 30 of great hex (3, 1), screen column 2 at zoom step 5: its
  // right side at screen x 471, in row 108 among others.
  EXPECT_EQ(Pixel(471, 108), 0);
  render::DrawSingleHex(w, 27, 1, 1, 3, 1, 30, {});
  EXPECT_EQ(Pixel(471, 108), 15);
  EXPECT_EQ(Pixel(459, 108), 10);
}

TEST_F(MapWindowTest, SingleHexLeavesItsNeighboursAlone) {
  auto w = fixture::BlankWorld(42, 27, 0x22);
  render::DrawMapWindow(w, 16, 1, 1, {});
  const std::vector<uint8_t> before = Image();
  model::Cell(w, 2, 2, 20).Terrain = 0x8A;
  render::DrawSingleHex(w, 16, 1, 1, 2, 2, 20, {});
  const std::vector<uint8_t> after = Image();

  const geometry::Point p = geometry::SmallHexCenter(w, 16, 1, 1, 2, 2, 20);
  const geometry::SmallHexMetrics m = geometry::SmallMetrics(16);
  EXPECT_EQ(Pixel(p.X, p.Y), 4);
  for (size_t i = 0; i < before.size(); ++i) {
    if (before[i] == after[i]) continue;
    const int x = static_cast<int>(i % 640), y = static_cast<int>(i / 640);
    EXPECT_EQ(after[i], 4) << x << "," << y;
    EXPECT_TRUE(x > p.X - m.HS2 && x < p.X - m.HS2 + m.HS1 && y > p.Y - m.HS5 &&
                y < p.Y - m.HS5 + m.HS0)
        << x << "," << y;
  }
}

TEST_F(MapWindowTest, SingleHexIsRedrawnWhereTheMapPutIt) {
  auto w = VariedWorld(4, 4);
  const int size = 12;
  for (int topX : {1, 2}) {
    graph::ClearDevice();
    render::DrawMap(w, size, topX, 3, {});
    const std::vector<uint8_t> map = Image();
    for (int gx = 1; gx <= 4; ++gx) {
      for (int gy = 1; gy <= 4; ++gy) {
        for (int n : {1, 7, 16, 30, 44, 48}) {
          graph::ClearDevice();
          render::DrawSingleHex(w, size, topX, 3, gx, gy, n, {});
          const auto lit = Lit();
          ASSERT_FALSE(lit.empty());
          for (auto [x, y] : lit) {
            if (x < 10 || x > 469 || y < 10 || y > 469) continue;
            ASSERT_EQ(Pixel(x, y), map[y * 640 + x])
                << "great hex (" << gx << ", " << gy << ") small hex " << n << " at " << x << ","
                << y;
          }
        }
      }
    }
  }
}

TEST_F(MapWindowTest, SingleHexOutsideTheGreatHexDrawsNothing) {
  auto w = fixture::BlankWorld(4, 4, 0x22);
  for (int n : {0, 49, 255}) {
    render::DrawSingleHex(w, 20, 1, 1, 1, 1, n, {});
    EXPECT_TRUE(Lit().empty()) << n;
  }
}

TEST_F(MapWindowTest, NoWorldDrawsNothing) {
  model::World empty;
  render::DrawMapWindow(empty, 7, 1, 1, {});
  render::InitGreatHex(empty, 7, 1, 1, 1, 1, {});
  render::DrawSingleHex(empty, 7, 1, 1, 1, 1, 1, {});
  EXPECT_TRUE(Lit().empty());
}

TEST_F(MapWindowTest, SingleHexBlackensWhateverWasThereFirst) {
  // Old contents of every look: white fills, rings, samples with bands,
  // places, a thick mine, roads and bands along the sides; the redrawn hex
  // shows only its new contents, and no trace of the temporary outline.
  const uint8_t oldCodes[] = {
      0x06, 0x00, 0x26, 0x46, 0x89, 0x8A, 0x32, 0xE1, 0xE4, 0xE6, model::Unexplored};
  for (int size : {12, 37}) {
    for (uint8_t old : oldCodes) {
      SCOPED_TRACE(testing::Message()
                   << "size " << size << " old terrain " << std::hex << int(old));
      auto w = fixture::BlankWorld(42, 27, old);
      w.Orte[1].OrtType = 2;
      model::HexFeld& cell = model::Cell(w, 2, 2, 20);
      cell.Orte = model::OrteWord(1, 2);
      cell.Strassen = 0x3F;
      cell.Fluesse = 0x05;
      cell.Waelle = 0x22;
      cell.Besitzer = 'Q';
      graph::ClearDevice();
      render::DrawMapWindow(w, size, 1, 1, {});
      cell = model::HexFeld{};
      cell.Terrain = 0x22;
      render::DrawSingleHex(w, size, 1, 1, 2, 2, 20, {});
      EXPECT_TRUE(render_test::WithColor(3).empty());

      const geometry::Point p = geometry::SmallHexCenter(w, size, 1, 1, 2, 2, 20);
      const geometry::SmallHexMetrics m = geometry::SmallMetrics(size);
      const std::vector<uint8_t> redrawn = Image();
      graph::ClearDevice();
      render::DrawSmallHex(w, size, p.X, p.Y, cell, {});
      for (int y = p.Y - m.HS5; y <= p.Y - m.HS5 + m.HS0; ++y) {
        for (int x = p.X - m.HS2; x <= p.X - m.HS2 + m.HS1; ++x) {
          if (Pixel(x, y) == 0) continue;  // outside the new hex's outline, which is all lit
          ASSERT_EQ(redrawn[y * 640 + x], Pixel(x, y)) << x << "," << y;
        }
      }
    }
  }
}

}  // namespace
