// The frame of a player's picture against a rule of its own: over every
// origin, the narrowest span of screen columns (then rows) that holds every
// explored great hex.

#include "geometry/picture_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "geometry/hex_layout.h"
#include "geometry/wrap.h"
#include "support/map_fixture.h"

namespace {

using geometry::PictureFrame;

struct Explored {
  int X, Y;
  std::vector<std::pair<int, int>> GreatHexes;  // (gx, gy)
};

std::vector<uint32_t> Counts(const Explored& e) {
  std::vector<uint32_t> counts(static_cast<std::size_t>(e.X) * e.Y, 0);
  for (auto [gx, gy] : e.GreatHexes) counts[static_cast<std::size_t>(gy - 1) * e.X + gx - 1] = 7;
  return counts;
}

// The screen cells of the frame, by great hex.
std::set<std::pair<int, int>> Shown(const model::World& w, const PictureFrame& f) {
  std::set<std::pair<int, int>> shown;
  for (int c = 0; c < f.Columns; ++c)
    for (int r = 0; r < f.Rows; ++r) {
      const geometry::GreatHexAt g = geometry::FrameCell(w, f, c, r);
      shown.insert({g.GX, g.GY});
    }
  return shown;
}

// The narrowest span of columns holding every explored column, tried from
// every origin column.
int NarrowestColumns(const Explored& e) {
  int best = e.X;
  for (int origin = 1; origin <= e.X; ++origin) {
    int last = 0;
    for (auto [gx, gy] : e.GreatHexes) last = std::max(last, geometry::Wrap(gx - origin + 1, e.X));
    best = std::min(best, last);
  }
  return best;
}

// The same for screen rows under the frame's origin column.
int NarrowestRows(const model::World& w, const Explored& e, int tx) {
  int best = e.Y;
  for (int origin = 1; origin <= e.Y; ++origin) {
    int last = 0;
    for (auto [gx, gy] : e.GreatHexes)
      last = std::max(last, geometry::PlaceGreatHex(w, tx, origin, gx, gy).Row + 1);
    best = std::min(best, last);
  }
  return best;
}

TEST(PictureFrame, HoldsTheExploredAreaUncutWithAMargin) {
  const Explored cases[] = {
      {20, 12, {{9, 5}, {10, 5}, {10, 6}}},                    // in the middle
      {20, 12, {{20, 5}, {1, 5}, {2, 6}}},                     // across the left/right seam
      {20, 12, {{8, 12}, {8, 1}, {9, 1}}},                     // across the top/bottom seam
      {20, 12, {{20, 12}, {1, 12}, {20, 1}, {1, 1}}},          // across both, in the corners
      {42, 27, {{41, 27}, {42, 1}, {1, 27}, {2, 1}, {2, 2}}},  // the largest world
      {20, 12, {{3, 4}}},                                      // one great hex
  };
  for (const Explored& e : cases) {
    SCOPED_TRACE(testing::Message() << e.X << "x" << e.Y << ", first " << e.GreatHexes[0].first
                                    << "/" << e.GreatHexes[0].second);
    const model::World w = fixture::WorldOfSize(e.X, e.Y);
    const PictureFrame f = geometry::ExploredFrame(w, Counts(e));
    const auto shown = Shown(w, f);
    // Each great hex once, every explored one among them.
    EXPECT_EQ(shown.size(), static_cast<std::size_t>(f.Columns) * f.Rows);
    for (auto g : e.GreatHexes) EXPECT_TRUE(shown.count(g)) << g.first << "/" << g.second;
    // As narrow as any origin allows, plus one great hex on each side.
    EXPECT_EQ(f.Columns, std::min(e.X, NarrowestColumns(e) + 2));
    EXPECT_EQ(f.Rows, std::min(e.Y, NarrowestRows(w, e, f.TX) + 2));
    // The margins hold nothing explored.
    for (int r = 0; r < f.Rows; ++r)
      for (int c : {0, f.Columns - 1}) {
        const geometry::GreatHexAt g = geometry::FrameCell(w, f, c, r);
        EXPECT_FALSE(std::count(e.GreatHexes.begin(), e.GreatHexes.end(), std::pair{g.GX, g.GY}))
            << "column " << c;
      }
  }
}

TEST(PictureFrame, CoveringRunOfARing) {
  struct Case {
    std::vector<uint32_t> Ring;
    geometry::RingRun Expected;
  };
  const Case cases[] = {
      {{0, 0, 0, 0}, {0, 4}},        // nothing explored: the whole ring
      {{3, 1, 2, 5}, {1, 4}},        // everything: cut before the least
      {{0, 4, 4, 0, 0, 0}, {0, 4}},  // margins inside the gap
      {{4, 0, 0, 0, 0, 4}, {4, 4}},  // across the end of the ring
      {{4, 0, 4, 4, 4, 4}, {1, 6}},  // a gap of one: cut at it
      {{4, 0, 0, 4, 4, 4}, {2, 6}},  // a gap of two: one margin each side
  };
  for (const Case& c : cases) EXPECT_EQ(geometry::CoveringRun(c.Ring, 1), c.Expected);
}

TEST(PictureFrame, WholeWorldFromTheFirstGreatHex) {
  const model::World w = fixture::WorldOfSize(8, 5);
  EXPECT_EQ(geometry::WholeWorldFrame(w), (PictureFrame{1, 1, 8, 5}));
  const auto shown = Shown(w, geometry::WholeWorldFrame(w));
  EXPECT_EQ(shown.size(), 40u);
}

}  // namespace
