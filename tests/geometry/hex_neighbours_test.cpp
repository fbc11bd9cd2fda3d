#include "geometry/hex_neighbours.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <utility>

#include "geometry/hex_layout.h"
#include "support/map_fixture.h"

namespace geometry {
namespace {

using fixture::WorldOfSize;

struct Hex {
  int X, Y, N;
  bool operator==(const Hex&) const = default;
  bool operator<(const Hex& o) const { return std::tie(X, Y, N) < std::tie(o.X, o.Y, o.N); }
};

std::ostream& operator<<(std::ostream& os, const Hex& h) {
  return os << "(" << h.X << ", " << h.Y << ") #" << h.N;
}

Hex Next(const model::World& w, Hex from, int dir, uint8_t nh = 0) {
  uint8_t x = 0, y = 0;
  GetNextHex(w, from.X, from.Y, from.N, dir, x, y, nh);
  return {x, y, nh};
}

const std::pair<int, int> WorldSizes[] = {{2, 1}, {2, 2}, {4, 4}, {16, 10}, {42, 27}};

TEST(GetNextHex, Examples) {
  struct Case {
    int mapX, mapY;
    Hex from;
    int dir;
    Hex to;
  };
  const Case cases[] = {
      // Across the left, top and right edges of the world.
      {16, 10, {1, 5, 23}, SW, {16, 5, 9}},
      {16, 10, {3, 1, 2}, NW, {3, 10, 45}},
      {16, 10, {16, 4, 48}, E, {1, 5, 16}},
      // The NW great hex of (1, 1) is column 0 (even), row 0.
      {16, 10, {1, 1, 1}, W, {16, 10, 30}},
      // Odd columns stand higher: the SE great hex depends on the column.
      {16, 10, {4, 5, 48}, SE, {5, 6, 23}},
      {16, 10, {5, 5, 48}, SE, {6, 5, 23}},
      {16, 10, {7, 7, 19}, NE, {7, 7, 13}},
      {16, 10, {7, 7, 19}, SW, {7, 7, 26}},
      {16, 10, {7, 7, 46}, SW, {7, 8, 2}},
      {16, 10, {7, 7, 3}, NE, {7, 6, 47}},
      // One great hex high: N and S are the great hex itself.
      {2, 1, {1, 1, 2}, NW, {1, 1, 45}},
      {2, 1, {1, 1, 46}, SE, {1, 1, 3}},
      // Two great hexes wide: W and E lead into the same column.
      {2, 2, {1, 1, 1}, W, {2, 2, 30}},
      {2, 2, {1, 1, 30}, E, {2, 1, 1}},
      {2, 2, {2, 1, 22}, E, {1, 1, 44}},
  };
  for (const auto& c : cases) {
    model::World w = WorldOfSize(c.mapX, c.mapY);
    EXPECT_EQ(Next(w, c.from, c.dir), c.to) << c.from << " dir " << c.dir;
  }
}

TEST(GetNextHex, OutOfRangeInputLeavesTheNumberAndWrapsTheGreatHex) {
  model::World w = WorldOfSize(16, 10);
  struct Case {
    Hex from;
    int dir;
    Hex to;
  };
  const Case cases[] = {
      {{3, 4, 10}, 6, {3, 4, 77}}, {{3, 4, 10}, -1, {3, 4, 77}},  {{3, 4, 0}, SW, {3, 4, 77}},
      {{3, 4, 49}, E, {3, 4, 77}}, {{0, 11, 49}, W, {16, 1, 77}}, {{17, 0, 255}, 255, {1, 10, 77}},
  };
  for (const auto& c : cases) EXPECT_EQ(Next(w, c.from, c.dir, 77), c.to) << c.from;

  model::World none = WorldOfSize(0, 0);
  EXPECT_EQ(Next(none, {1, 1, 1}, E), (Hex{0, 0, 2}));
}

TEST(GetNextHex, StepBackReturnsToTheStartEverywhere) {
  for (auto [mapX, mapY] : WorldSizes) {
    model::World w = WorldOfSize(mapX, mapY);
    for (int gx = 1; gx <= mapX; ++gx)
      for (int gy = 1; gy <= mapY; ++gy)
        for (int n = 1; n <= 48; ++n)
          for (int dir = 0; dir < 6; ++dir) {
            Hex start{gx, gy, n};
            Hex next = Next(w, start, dir);
            ASSERT_TRUE(next.X >= 1 && next.X <= mapX && next.Y >= 1 && next.Y <= mapY &&
                        next.N >= 1 && next.N <= 48)
                << mapX << "x" << mapY << " " << start << " dir " << dir;
            ASSERT_EQ(Next(w, next, Opposite(dir)), start)
                << mapX << "x" << mapY << " dir " << dir << " via " << next;
          }
  }
}

// Every small hex of the world placed by the layout with the scroll origin
// at (1, 1), where no great hex of the world is wrapped.  The world repeats
// with the periods of its width and height, so positions are compared
// modulo those periods; each small hex must own its place there.
class Plane {
 public:
  Plane(const model::World& w, int size)
      : w_(w),
        size_(size),
        periodX_(w.MapXSize * GreatMetrics(size).HS3),
        periodY_(w.MapYSize * GreatMetrics(size).HS1) {}

  std::pair<int, int> Place(Hex h) const {
    Point c = GreatHexCentre(w_, size_, 1, 1, h.X, h.Y);
    Point o = SmallHexOffset(size_, h.N);
    return Reduce(c.X + o.X, c.Y + o.Y);
  }
  std::pair<int, int> Reduce(int x, int y) const {
    return {((x % periodX_) + periodX_) % periodX_, ((y % periodY_) + periodY_) % periodY_};
  }

 private:
  const model::World& w_;
  int size_, periodX_, periodY_;
};

TEST(GetNextHex, NeighbourIsTheSmallHexAtTheDirectionsOffset) {
  for (auto [mapX, mapY] : WorldSizes) {
    model::World w = WorldOfSize(mapX, mapY);
    // Sizes of even width, where half a width is exact.
    for (int size : {7, 9, 12, 16, 37}) {
      SCOPED_TRACE(testing::Message() << mapX << "x" << mapY << " size " << size);
      SmallHexMetrics m = SmallMetrics(size);
      ASSERT_EQ(m.HS1 % 2, 0);
      const std::pair<int, int> offsets[6] = {{-m.HS2, m.HS3}, {-m.HS1, 0}, {-m.HS2, -m.HS3},
                                              {m.HS2, -m.HS3}, {m.HS1, 0},  {m.HS2, m.HS3}};
      Plane plane(w, size);
      std::map<std::pair<int, int>, Hex> owner;
      for (int gx = 1; gx <= mapX; ++gx)
        for (int gy = 1; gy <= mapY; ++gy)
          for (int n = 1; n <= 48; ++n) {
            auto [it, fresh] = owner.insert({plane.Place({gx, gy, n}), Hex{gx, gy, n}});
            ASSERT_TRUE(fresh) << Hex{gx, gy, n} << " on " << it->second;
          }
      for (const auto& [place, start] : owner) {
        for (int dir = 0; dir < 6; ++dir) {
          auto there =
              plane.Reduce(place.first + offsets[dir].first, place.second + offsets[dir].second);
          auto found = owner.find(there);
          ASSERT_NE(found, owner.end()) << start << " dir " << dir << ": a gap";
          ASSERT_EQ(Next(w, start, dir), found->second) << start << " dir " << dir;
        }
      }
    }
  }
}

}  // namespace
}  // namespace geometry
