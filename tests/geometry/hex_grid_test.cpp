/*
 * Checks the lattice arithmetic for hexes against plain walks over neighbour tables, in worlds
 * whose edges wrap around. A breadth-first search from one hex gives the true step count to every
 * other, and the distance functions must return the same numbers. Small hexes are walked with
 * GetNextHex, great hexes with a neighbour rule written out below. The lattice steps are held
 * against GetNextHex as well, so positions, steps and small distances all rest on that one table.
 */
#include "geometry/hex_grid.h"

#include <gtest/gtest.h>

#include <deque>
#include <utility>
#include <vector>

#include "geometry/hex_neighbours.h"
#include "support/map_fixture.h"
#include "support/world_hexes.h"

namespace geometry {
namespace {

using fixture::WorldOfSize;

// Numbers the small hexes from 0, 48 to a great hex and great hexes row by row. In a world 4 wide,
// {2, 3, 5} gives ((3 - 1) * 4 + 2 - 1) * 48 + 5 - 1 = 436. Coordinates count from 1 and must
// already be wrapped into the world.
int Index(const model::World& w, const model::HexRef& h) {
  return ((h.GY - 1) * w.MapXSize + h.GX - 1) * 48 + h.GH - 1;
}

// Steps from start to every small hex, breadth first over the neighbour
// table itself.
std::vector<int> StepsFrom(const model::World& w, const model::HexRef& start) {
  // -1 marks a hex not reached yet, which also serves as the visited flag.
  std::vector<int> steps(static_cast<std::size_t>(w.MapXSize * w.MapYSize * 48), -1);
  std::deque<model::HexRef> queue = {start};
  steps[Index(w, start)] = 0;
  while (!queue.empty()) {
    const model::HexRef h = queue.front();
    queue.pop_front();
    for (int dir = 0; dir < 6; ++dir) {
      model::HexRef n;
      GetNextHex(w, h.GX, h.GY, h.GH, dir, n.GX, n.GY, n.GH);
      // The first visit is the shortest way, because the queue hands out hexes in order of their
      // steps. Without this skip the walk would circle the wrapped world for ever.
      if (steps[Index(w, n)] >= 0) continue;
      steps[Index(w, n)] = steps[Index(w, h)] + 1;
      queue.push_back(n);
    }
  }
  return steps;
}

// Every width is even: odd and even columns stand half a great hex apart, and that pattern only
// meets itself across the left and right seam when the width is even. One-row worlds wrap up and
// down onto the same row.
const std::pair<int, int> WorldSizes[] = {{2, 1}, {2, 2}, {4, 3}, {6, 1}, {42, 27}};

TEST(HexGrid, EveryStepOnTheLatticeIsTheNeighbourOfTheTable) {
  for (const auto& [xs, ys] : WorldSizes) {
    const model::World w = WorldOfSize(xs, ys);
    const GridPoint period = GridPeriod(w);
    for (const model::HexRef& h : fixture::AllHexes(w)) {
      const GridPoint p = GridPosition(h.GX, h.GY, h.GH);
      ASSERT_EQ(SmallHexAtGrid(w, p), h) << xs << "x" << ys;
      // A view's unwrapped great hex stands a period away.
      const GridPoint shifted = p + GridPoint{period.X, -period.Y};
      // The row may fall below 1 here: row 1 of 27 becomes -26. GridPosition must not wrap it, or
      // the period would be lost.
      ASSERT_EQ(GridPosition(h.GX + xs, h.GY - ys, h.GH), shifted);
      for (int dir = 0; dir < 6; ++dir) {
        model::HexRef n;
        GetNextHex(w, h.GX, h.GY, h.GH, dir, n.GX, n.GY, n.GH);
        // The step is taken on the lattice and may leave the world, so SmallHexAtGrid has to bring
        // the point back in.
        ASSERT_EQ(SmallHexAtGrid(w, p + GridStep(dir)), n)
            << xs << "x" << ys << " " << int(h.GX) << "/" << int(h.GY) << ":" << int(h.GH)
            << " dir " << dir;
      }
    }
  }
}

// The 42x27 world is left out: its 54432 small hexes would make about 3 billion pairs. The largest
// here, 4x3, has 576.
TEST(HexGrid, SmallHexDistanceIsTheShortestWalkForEveryPair) {
  for (const auto& [xs, ys] : {std::pair{2, 1}, {2, 2}, {4, 3}, {6, 1}}) {
    const model::World w = WorldOfSize(xs, ys);
    const std::vector<model::HexRef> all = fixture::AllHexes(w);
    for (const model::HexRef& a : all) {
      // One search from a serves for every b.
      const std::vector<int> steps = StepsFrom(w, a);
      for (const model::HexRef& b : all)
        ASSERT_EQ(SmallHexDistance(w, a, b), steps[Index(w, b)])
            << xs << "x" << ys << " " << int(a.GX) << "/" << int(a.GY) << ":" << int(a.GH) << " to "
            << int(b.GX) << "/" << int(b.GY) << ":" << int(b.GH);
    }
  }
}

TEST(HexGrid, SmallHexDistanceTakesTheWayAcrossTheSeams) {
  const model::World w = WorldOfSize(42, 27);
  struct Case {
    model::HexRef A, B;
    int Steps;
  };
  // The 128 works out so: 21 columns are 126 small widths across and four small rows down. Four
  // slanted steps cover the rows and two of the widths, and 124 level steps remain.
  const Case cases[] = {
      {{1, 5, 23}, {42, 5, 9}, 1},     // over the left edge
      {{5, 1, 2}, {5, 27, 45}, 1},     // over the top edge
      {{1, 1, 1}, {42, 27, 30}, 1},    // over the corner
      {{1, 1, 1}, {1, 1, 48}, 7},      // inside one great hex
      {{1, 1, 23}, {21, 1, 23}, 120},  // 20 columns of six small widths
      {{1, 1, 23}, {23, 1, 23}, 120},  // 22 columns on, 20 the other way round
      {{1, 1, 23}, {22, 1, 23}, 128},  // 21 columns, half a great hex lower
      {{3, 3, 1}, {3, 3, 1}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(SmallHexDistance(w, c.A, c.B), c.Steps);
}

// The six great hexes around one, as the neighbourhood table of great
// hexes gives them: odd columns stand half a great hex higher.
std::vector<std::pair<int, int>> GreatNeighbours(const model::World& w, int x, int y) {
  // Adding the size before the remainder keeps it from going negative: with 42 columns, column 0
  // becomes 42 and column 43 becomes 1.
  const auto wrap = [&](int cx, int cy) {
    return std::pair{(cx - 1 + w.MapXSize) % w.MapXSize + 1,
                     (cy - 1 + w.MapYSize) % w.MapYSize + 1};
  };
  // True for odd x. The side neighbours of (3, 4) are then in rows 3 and 4, those of (2, 4) in
  // rows 4 and 5.
  const bool leftEven = (x - 1) % 2 == 0;
  return {wrap(x, y - 1),
          wrap(x, y + 1),
          wrap(x - 1, leftEven ? y - 1 : y),
          wrap(x - 1, leftEven ? y : y + 1),
          wrap(x + 1, leftEven ? y - 1 : y),
          wrap(x + 1, leftEven ? y : y + 1)};
}

// Great hexes are few enough to try all pairs even at 42x27, where 1134 starts each get a search
// of their own.
TEST(HexGrid, GreatHexDistanceIsTheShortestWalkForEveryPair) {
  for (const auto& size : {std::pair{2, 1}, {2, 3}, {4, 3}, {6, 5}, {42, 27}}) {
    const int xs = size.first, ys = size.second;
    const model::World w = WorldOfSize(xs, ys);
    for (int ax = 1; ax <= xs; ++ax)
      for (int ay = 1; ay <= ys; ++ay) {
        std::vector<int> steps(static_cast<std::size_t>(xs * ys), -1);
        // Returns a reference, so the same helper reads a count and sets it.
        const auto at = [&](int x, int y) -> int& { return steps[(y - 1) * xs + x - 1]; };
        std::deque<std::pair<int, int>> queue = {{ax, ay}};
        at(ax, ay) = 0;
        while (!queue.empty()) {
          const auto [x, y] = queue.front();
          queue.pop_front();
          for (const auto& [nx, ny] : GreatNeighbours(w, x, y))
            if (at(nx, ny) < 0) {
              // In a world two columns wide, left and right are the same column and neighbours
              // repeat; the test above lets each be queued once.
              at(nx, ny) = at(x, y) + 1;
              queue.push_back({nx, ny});
            }
        }
        for (int bx = 1; bx <= xs; ++bx)
          for (int by = 1; by <= ys; ++by)
            ASSERT_EQ(GreatHexDistance(w, ax, ay, bx, by), at(bx, by))
                << xs << "x" << ys << " " << ax << "/" << ay << " to " << bx << "/" << by;
      }
  }
}

}  // namespace
}  // namespace geometry
