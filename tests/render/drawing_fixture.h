#pragma once
// Drawing into the machine's framebuffer in graphics mode, and reading the
// pixels back.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>

#include "graph/graph.h"
#include "platform/machine.h"

namespace render_test {

using PixelSet = std::set<std::pair<int, int>>;

inline int Pixel(int x, int y) {
  return platform::TheMachine().Graphics.At(x, y);
}

// Every pixel that is not black.
inline PixelSet Lit() {
  PixelSet lit;
  const auto& fb = platform::TheMachine().Graphics;
  for (int y = 0; y < fb.Height; ++y) {
    for (int x = 0; x < fb.Width; ++x) {
      if (fb.At(x, y) != 0) lit.insert({x, y});
    }
  }
  return lit;
}

// The smallest box holding every lit pixel.
struct Box {
  int X1 = 640, Y1 = 480, X2 = -1, Y2 = -1;
  bool operator==(const Box&) const = default;
};

inline Box LitBox() {
  Box b;
  for (auto [x, y] : Lit()) {
    b.X1 = std::min(b.X1, x);
    b.Y1 = std::min(b.Y1, y);
    b.X2 = std::max(b.X2, x);
    b.Y2 = std::max(b.Y2, y);
  }
  return b;
}

inline PixelSet WithColor(int color) {
  PixelSet set;
  const auto& fb = platform::TheMachine().Graphics;
  for (int y = 0; y < fb.Height; ++y) {
    for (int x = 0; x < fb.Width; ++x) {
      if (fb.At(x, y) == color) set.insert({x, y});
    }
  }
  return set;
}

// A small generator of our own, so that scenes drawn at random do not depend
// on the program's random numbers.
struct Lcg {
  uint64_t State;
  int Next(int lo, int hi) {
    State = State * 6364136223846793005ULL + 1442695040888963407ULL;
    return lo + static_cast<int>((State >> 33) % static_cast<uint64_t>(hi - lo + 1));
  }
};

class DrawingTest : public ::testing::Test {
 protected:
  void SetUp() override { graph::InitGraph(graph::VGA, graph::VGAHi, ""); }
  void TearDown() override { graph::CloseGraph(); }
};

}  // namespace render_test
