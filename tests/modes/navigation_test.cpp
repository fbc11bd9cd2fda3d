#include "modes/navigation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "geometry/hex_layout.h"
#include "geometry/hit_test.h"
#include "geometry/rounding.h"
#include "model/world.h"
#include "modes/redraw.h"
#include "support/hex_point.h"
#include "support/map_fixture.h"

namespace {

using modes::CompassSector;
using modes::MapView;

using fixture::BlankWorld;
using testing_support::HexCentre;

// --- Compass ---------------------------------------------------------------

struct CompassCase {
  int RX, RY;  // offset of the click from the centre (530, 420)
  int Sector;
};

TEST(CompassSector, RingAndSectors) {
  const CompassCase cases[] = {
      {0, 0, -1},     // the centre itself
      {15, 0, -1},    // rounded distance 15
      {11, -10, -1},  // 14.87 rounds to 15
      {11, -11, 0},   // 15.56 rounds to 16
      {-15, -4, 2},   // 15.52
      {16, 0, 0},     // horizontal line right of the centre: up-right
      {-16, 0, 2},    // horizontal line left of the centre: up-left, not down-left
      {-44, 0, 2},   {44, 0, 0}, {45, 0, -1}, {28, 34, 5},  // 44.05 rounds to 44
      {31, -32, -1},                                        // 44.55 rounds to 45
      {0, -40, 1},                                          // straight above: up
      {0, 40, 4},                                           // straight below: down
      {26, -15, 0},                                         // 30 degrees
      {-26, -15, 2},                                        // 150 degrees
      {-26, 15, 3},                                         // 210 degrees
      {26, 15, 5},                                          // 330 degrees
      {20, -34, 0},                                         // 59.5 degrees
      {20, -35, 1},                                         // 60.3 degrees
      {-20, -35, 1},                                        // 119.7 degrees
      {-20, -34, 2},                                        // 120.5 degrees
      {-20, 34, 3},                                         // 239.5 degrees
      {-20, 35, 4},                                         // 240.3 degrees
      {20, 35, 4},                                          // 299.7 degrees
      {20, 34, 5},                                          // 300.5 degrees
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CompassSector(530 + c.RX, 420 + c.RY), c.Sector) << "offset " << c.RX << ", " << c.RY;
  }
}

// Off the horizontal line, the sector is the sixth of the full turn,
// counter-clockwise from the right with up on the screen at 90 degrees.
TEST(CompassSector, AgreesWithTheAngleEverywhereOffTheHorizontal) {
  for (int ry = -50; ry <= 50; ++ry) {
    if (ry == 0) continue;
    for (int rx = -50; rx <= 50; ++rx) {
      const double d = std::hypot(rx, ry);
      int expected = -1;
      if (d >= 15.5 && d < 44.5) {
        double a = std::atan2(-ry, rx);
        if (a < 0) a += 2 * static_cast<double>(geometry::Pi);
        expected = static_cast<int>(a * 3 / static_cast<double>(geometry::Pi));
      }
      ASSERT_EQ(CompassSector(530 + rx, 420 + ry), expected) << rx << ", " << ry;
    }
  }
}

// --- Scroll steps ----------------------------------------------------------

TEST(ScrollKeyDirection, FollowsTheKeypad) {
  EXPECT_EQ(modes::ScrollKeyDirection('9'), modes::UpRight);
  EXPECT_EQ(modes::ScrollKeyDirection('8'), modes::Up);
  EXPECT_EQ(modes::ScrollKeyDirection('7'), modes::UpLeft);
  EXPECT_EQ(modes::ScrollKeyDirection('1'), modes::DownLeft);
  EXPECT_EQ(modes::ScrollKeyDirection('2'), modes::Down);
  EXPECT_EQ(modes::ScrollKeyDirection('3'), modes::DownRight);
  for (char c : {'0', '4', '5', '6', '+', '-', 'x', ' ', '\0', static_cast<char>(72)}) {
    EXPECT_EQ(modes::ScrollKeyDirection(c), -1) << static_cast<int>(c);
  }
}

struct StepCase {
  uint8_t XSize, YSize;
  uint8_t TX, TY;
  int Direction;
  uint8_t NewTX, NewTY;
};

TEST(ScrollStep, ParityAndWrap) {
  using namespace modes;
  const StepCase cases[] = {
      {8, 6, 1, 1, UpLeft, 8, 6},     // wraps to the even last column, so also a row up
      {8, 6, 3, 4, UpLeft, 2, 3},     // lands on an even column: a row up
      {8, 6, 2, 4, UpLeft, 1, 4},     // lands on an odd column: same row
      {8, 6, 1, 1, UpRight, 2, 6},    // even column: a row up, wrapped
      {8, 6, 8, 3, UpRight, 1, 3},    // wraps to column 1: same row
      {8, 6, 2, 6, DownRight, 3, 1},  // odd column: a row down, wrapped
      {8, 6, 3, 6, DownRight, 4, 6},  // even column: same row
      {8, 6, 1, 6, DownLeft, 8, 6},   // wraps to the even last column: same row
      {8, 6, 2, 6, DownLeft, 1, 1},   // odd column: a row down, wrapped
      {8, 6, 4, 1, Up, 4, 6},        {8, 6, 4, 6, Down, 4, 1},   {42, 27, 42, 27, Down, 42, 1},
      {2, 1, 1, 1, UpRight, 2, 1},  // one row: rows stay at 1
      {2, 1, 2, 1, UpRight, 1, 1},   {2, 1, 1, 1, UpLeft, 2, 1}, {2, 1, 2, 1, DownLeft, 1, 1},
      {2, 1, 1, 1, DownRight, 2, 1}, {2, 1, 1, 1, Up, 1, 1},     {2, 1, 1, 1, Down, 1, 1},
  };
  for (const auto& c : cases) {
    const model::World w = BlankWorld(c.XSize, c.YSize);
    MapView v{4, c.TX, c.TY};
    modes::ScrollStep(w, v, c.Direction);
    EXPECT_EQ(v, (MapView{4, c.NewTX, c.NewTY}))
        << int(c.XSize) << "x" << int(c.YSize) << " from " << int(c.TX) << "," << int(c.TY)
        << " direction " << c.Direction << " gave " << int(v.TX) << "," << int(v.TY);
  }
}

// Every step stays inside the world and the opposite step takes it back.
TEST(ScrollStep, StaysInsideAndIsUndoneByTheOppositeStep) {
  for (auto [xs, ys] : {std::pair{2, 1}, {4, 3}, {16, 10}, {42, 27}}) {
    const model::World w = BlankWorld(static_cast<uint8_t>(xs), static_cast<uint8_t>(ys));
    for (int tx = 1; tx <= xs; ++tx) {
      for (int ty = 1; ty <= ys; ++ty) {
        for (int d = 0; d < 6; ++d) {
          const MapView start{4, static_cast<uint8_t>(tx), static_cast<uint8_t>(ty)};
          MapView v = start;
          modes::ScrollStep(w, v, d);
          ASSERT_TRUE(v.TX >= 1 && v.TX <= xs && v.TY >= 1 && v.TY <= ys);
          modes::ScrollStep(w, v, (d + 3) % 6);
          ASSERT_EQ(v, start) << xs << "x" << ys << " at " << tx << "," << ty << " dir " << d;
        }
      }
    }
  }
}

TEST(ScrollStep, WithoutAWorldChangesNothing) {
  const model::World w;
  MapView v;
  modes::ScrollStep(w, v, modes::UpLeft);
  EXPECT_EQ(v, MapView{});
}

// --- Zoom bar --------------------------------------------------------------

TEST(ZoomBarCell, CellsAndBorders) {
  const struct {
    int X, Y, Cell;
  } cases[] = {
      {491, 345, 0}, {508, 365, 0},  {509, 355, 1},  {616, 355, 6},  {617, 355, 7},
      {634, 355, 7}, {635, 355, 7},  // the right border belongs to the last cell
      {635, 365, 7}, {490, 355, -1}, {636, 355, -1}, {560, 344, -1}, {560, 366, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(modes::ZoomBarCell(c.X, c.Y), c.Cell) << c.X << ", " << c.Y;
  }
}

// --- Hit test --------------------------------------------------------------

TEST(HitTest, FindsEverySmallHexOfASmallWorldAtItsCentre) {
  const model::World w = BlankWorld(4, 4);
  for (uint8_t tx : {1, 2}) {
    const MapView v{0, tx, 3};
    for (int gx = 1; gx <= 4; ++gx) {
      for (int gy = 1; gy <= 4; ++gy) {
        for (int n = 1; n <= 48; ++n) {
          const geometry::Point p = HexCentre(w, v, gx, gy, n);
          const modes::HexHit hit = modes::HitTest(w, v, p.X, p.Y);
          ASSERT_EQ(hit, (modes::HexHit{gx, gy, static_cast<uint8_t>(n)}))
              << "TX " << int(tx) << " great hex " << gx << "," << gy << " small hex " << n;
        }
      }
    }
  }
}

// True when (px, py) lies strictly inside the outline of the small hex of
// size h centred at (x, y), off every one of its six lines.
bool StrictlyInsideOutline(int h, int x, int y, int px, int py) {
  const geometry::SmallHexMetrics m = geometry::SmallMetrics(h);
  const geometry::Point v[6] = {{x, y - m.HS5},
                                {x - m.HS2 + m.HS1, y - m.HS4},
                                {x - m.HS2 + m.HS1, y - m.HS5 + m.HS3},
                                {x, y - m.HS5 + m.HS0},
                                {x - m.HS2, y - m.HS5 + m.HS3},
                                {x - m.HS2, y - m.HS4}};
  for (int i = 0; i < 6; ++i) {
    const geometry::Point a = v[i], b = v[(i + 1) % 6];
    if ((b.X - a.X) * (py - a.Y) - (b.Y - a.Y) * (px - a.X) <= 0) return false;
  }
  return true;
}

// At these sizes the catch areas follow the drawn outlines, so a click
// inside a small hex finds that small hex, also next to the border of a
// great hex of the neighbouring column, which stands half a great hex higher
// or lower.
TEST(HitTest, APointInsideASmallHexFindsItAcrossGreatHexBorders) {
  const model::World w = BlankWorld(8, 6);
  for (uint8_t zoom : {0, 2, 3}) {
    for (uint8_t tx : {1, 2}) {
      const MapView v{zoom, tx, 1};
      for (int gx = 1; gx <= 8; ++gx) {
        for (int gy = 1; gy <= 6; ++gy) {
          if (!geometry::CheckHexRange(w, v.Size(), v.TX, v.TY, gx, gy)) continue;
          for (int n = 1; n <= 48; ++n) {
            const geometry::Point c = HexCentre(w, v, gx, gy, n);
            const int r = v.Size();
            for (int py = c.Y - r; py <= c.Y + r; ++py) {
              for (int px = c.X - r; px <= c.X + r; ++px) {
                if (px > 469 || py > 469 || !StrictlyInsideOutline(r, c.X, c.Y, px, py)) continue;
                ASSERT_EQ(modes::HitTest(w, v, px, py), (modes::HexHit{gx, gy, uint8_t(n)}))
                    << "zoom " << int(zoom) << " TX " << int(tx) << " point " << px << "," << py;
              }
            }
          }
        }
      }
    }
  }
}

TEST(HitTest, UnwrappedCoordinatesRunFromTheScrollOrigin) {
  const model::World w = BlankWorld(4, 4);
  const MapView v{0, 2, 3};
  const geometry::Point p = HexCentre(w, v, 1, 2, 17);
  EXPECT_EQ(modes::HitTestUnwrapped(w, v, p.X, p.Y), (modes::HexHit{5, 6, 17}));
  EXPECT_EQ(modes::ProbeHex(w, v, p.X, p.Y), (modes::HexHit{5, 6, 17}));
  EXPECT_EQ(modes::HitTest(w, v, p.X, p.Y), (modes::HexHit{1, 2, 17}));
}

TEST(HitTest, AGreatHexOutsideTheWindowIsNotAccepted) {
  // At zoom step 6 the odd screen column has room for one row only: great
  // hex (2, 2) stands in screen cell (1, 1), partly inside the window.
  const model::World w = BlankWorld(8, 6);
  const MapView v{6, 1, 1};
  const geometry::Point p = HexCentre(w, v, 2, 2, 1);
  ASSERT_LT(p.Y, 470);
  EXPECT_EQ(modes::ProbeHex(w, v, p.X, p.Y), (modes::HexHit{2, 2, 1}));
  EXPECT_FALSE(modes::HitTestUnwrapped(w, v, p.X, p.Y));
  EXPECT_FALSE(modes::HitTest(w, v, p.X, p.Y));
}

TEST(HitTest, NothingOnTheFrameOrInThePanel) {
  const model::World w = BlankWorld(8, 6);
  for (uint8_t zoom = 0; zoom <= 7; ++zoom) {
    const MapView v{zoom, 1, 1};
    EXPECT_FALSE(modes::HitTest(w, v, 9, 9));
    EXPECT_FALSE(modes::HitTest(w, v, 600, 200));
  }
}

// --- Coordinate line -------------------------------------------------------

TEST(ReadGreatHex, TakesTwoNumbersWithinTheWorld) {
  const model::World w = BlankWorld(42, 27);
  struct Case {
    const char* Text;
    bool Taken;
    int GX = 0, GY = 0;
  };
  const Case cases[] = {
      {"1/1", true, 1, 1},   {"42/27", true, 42, 27},
      {" 3/ 2", true, 3, 2}, {"$A/$1B", true, 10, 27},
      {"0/1", false},        {"1/0", false},
      {"43/1", false},       {"1/28", false},
      {"-1/5", false},       {"3", false},
      {"3/", false},         {"/2", false},
      {"3/2 ", false},       {"3 2", false},
      {"3/2/1", false},      {"a/b", false},
      {"", false},           {"99999999999999999999/1", false},
  };
  for (const Case& c : cases) {
    int gx = -1, gy = -1;
    EXPECT_EQ(modes::ReadGreatHex(w, c.Text, gx, gy), c.Taken) << c.Text;
    if (c.Taken) {
      EXPECT_EQ(std::make_pair(gx, gy), std::make_pair(c.GX, c.GY)) << c.Text;
    }
  }
  // The world's own size bounds the answer.
  int gx = 0, gy = 0;
  EXPECT_FALSE(modes::ReadGreatHex(BlankWorld(4, 3), "5/1", gx, gy));
  EXPECT_FALSE(modes::ReadGreatHex(BlankWorld(4, 3), "4/4", gx, gy));
  EXPECT_TRUE(modes::ReadGreatHex(BlankWorld(4, 3), "4/3", gx, gy));
}

// A scroll moves the view by whole great hexes, so "centred" means: it
// lands within half a column step and half a great hex's height of the
// window's middle.
TEST(CentreView, PutsTheGreatHexOrSmallHexNearestTheMiddleOfTheWindow) {
  const model::World w = fixture::WorldOfSize(42, 27);
  for (uint8_t zoom : {0, 4, 7}) {
    const geometry::GreatHexMetrics g = geometry::GreatMetrics(geometry::HexSize[zoom]);
    for (int gx = 1; gx <= 42; gx += 5)
      for (int gy = 1; gy <= 27; gy += 4)
        for (int gh : {0, 1, 30}) {
          MapView v{zoom, 1, 1, {}};
          modes::CentreView(w, v, gx, gy, gh);
          // In window coordinates, as GreatHexCentre gives them; a small
          // hex may stand off its great hex's centre by its own offset.
          geometry::Point p = geometry::GreatHexCentre(w, v.Size(), v.TX, v.TY, gx, gy);
          geometry::Point off{0, 0};
          if (gh != 0) {
            p = geometry::SmallHexCenter(w, v.Size(), v.TX, v.TY, gx, gy, gh);
            p = {p.X - 10, p.Y - 10};
            off = geometry::SmallHexOffset(v.Size(), gh);
          }
          EXPECT_LE(std::abs(p.X - 230), std::abs(off.X) + g.HS3 / 2 + 1)
              << gx << "/" << gy << ":" << gh;
          EXPECT_LE(std::abs(p.Y - 230), std::abs(off.Y) + g.HS1 / 2 + 1)
              << gx << "/" << gy << ":" << gh;
        }
  }
}

TEST(CoordinateText, TwoCharactersPerNumber) {
  EXPECT_EQ(modes::CoordinateText(7, 12, 3), " 7/12: 3");
  EXPECT_EQ(modes::CoordinateText(42, 27, 48), "42/27:48");
  EXPECT_EQ(modes::CoordinateText(1, 1, 1), " 1/ 1: 1");
}

TEST(WrappedHex, BringsUnwrappedHitsIntoTheWorld) {
  model::World w = BlankWorld(6, 4);
  EXPECT_EQ(modes::WrappedHex(w, {7, 5, 3}), (model::HexRef{1, 1, 3}));
  EXPECT_EQ(modes::WrappedHex(w, {12, 8, 48}), (model::HexRef{6, 4, 48}));
  EXPECT_EQ(modes::WrappedHex(w, {2, 3, 1}), (model::HexRef{2, 3, 1}));
}

}  // namespace
