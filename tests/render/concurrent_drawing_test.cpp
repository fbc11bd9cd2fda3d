// Drawing from several threads at once: each picture in a context of its
// own, the stamps and faces shared, the screen drawn meanwhile in its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <latch>
#include <thread>
#include <vector>

#include "geometry/hex_layout.h"
#include "graph/graph.h"
#include "model/world.h"
#include "platform/machine.h"
#include "platform/surface.h"
#include "render/map_window.h"
#include "render/world_picture.h"
#include "support/map_fixture.h"

namespace {

struct Picture {
  model::World World;
  int Size;
  bool Letters;
};

// Different worlds, each at two sizes that no other test draws, so that the
// threads meet on the first use of the shared stamps and lay them out for
// several widths at once.  The patterned worlds hold places, mines, rivers,
// walls, roads, owners and the speckled sample of the rivers.
std::vector<Picture> Pictures() {
  std::vector<Picture> pictures;
  const int worlds[][2] = {{3, 2}, {5, 3}, {2, 6}, {7, 4}};
  for (const auto& size : worlds) {
    model::World w =
        fixture::PatternedWorld(static_cast<uint8_t>(size[0]), static_cast<uint8_t>(size[1]));
    for (int hexSize : {11, 23}) pictures.push_back({w, hexSize, hexSize == 11});
  }
  return pictures;
}

bool Same(const platform::Surface& a, const platform::Surface& b) {
  return a.Width == b.Width && a.Height == b.Height && a.Pixels == b.Pixels &&
         a.Palette == b.Palette;
}

// The map window on the screen, as a mode draws it.
std::vector<uint8_t> ScreenPicture(const model::World& w) {
  graph::InitGraph(graph::VGA, graph::VGAHi, "");
  graph::SetProgramPalette();
  graph::SetTextJustify(graph::CenterText, graph::CenterText);
  platform::SeedRandom(7);
  render::DrawMapWindow(w, geometry::HexSize[3], 1, 1, {.Reichskennungen = true});
  const auto& screen = platform::TheMachine().Graphics.Pixels;
  return {screen.begin(), screen.end()};
}

TEST(ConcurrentDrawing, PicturesDrawnTogetherAreThePicturesDrawnAlone) {
  const std::vector<Picture> pictures = Pictures();
  const model::World screenWorld = fixture::PatternedWorld(6, 5);
  constexpr int Rounds = 3;
  std::vector<std::vector<platform::Surface>> together(pictures.size());
  std::vector<uint8_t> screenTogether;
  {
    std::latch start(static_cast<std::ptrdiff_t>(pictures.size()) + 1);
    std::vector<std::jthread> threads;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      threads.emplace_back([&, i] {
        const Picture& p = pictures[i];
        start.arrive_and_wait();
        for (int r = 0; r < Rounds; ++r)
          together[i].push_back(render::WorldPicture(p.World, p.Size, p.Letters));
      });
    }
    start.arrive_and_wait();
    screenTogether = ScreenPicture(screenWorld);
  }
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const Picture& p = pictures[i];
    SCOPED_TRACE(testing::Message() << "picture " << i << " at size " << p.Size);
    const platform::Surface alone = render::WorldPicture(p.World, p.Size, p.Letters);
    ASSERT_GT(alone.Width, 0);
    EXPECT_TRUE(std::any_of(alone.Pixels.begin(), alone.Pixels.end(), [](uint8_t c) {
      return c == 1;  // an owner letter, a river
    }));
    for (const platform::Surface& drawn : together[i]) EXPECT_TRUE(Same(drawn, alone));
  }
  EXPECT_EQ(screenTogether, ScreenPicture(screenWorld));
}

}  // namespace
