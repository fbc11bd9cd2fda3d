// Copied drawing against drawing line by line: random scenes of small
// hexes, map windows and single-hex redraws give the same screen either way.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "geometry/hex_layout.h"
#include "graph/graph.h"
#include "graph/graph_stamp.h"
#include "model/world.h"
#include "platform/cp437.h"
#include "platform/machine.h"
#include "render/drawing_fixture.h"
#include "render/map_window.h"
#include "render/small_hex.h"
#include "support/map_fixture.h"

namespace {

using render_test::Lcg;

model::HexFeld RandomHex(Lcg& r) {
  model::HexFeld f;
  f.Terrain = static_cast<uint8_t>(r.Next(0, 255));
  const int mine = r.Next(0, 7), place = r.Next(0, 3) == 0 ? 0 : r.Next(1, 1003);
  f.Orte = static_cast<uint16_t>(mine << 13 | place);
  f.Fluesse = static_cast<uint8_t>(r.Next(0, 3) == 0 ? r.Next(0, 63) : 0);
  f.Waelle = static_cast<uint8_t>(r.Next(0, 3) == 0 ? r.Next(0, 63) : 0);
  f.Strassen = static_cast<uint8_t>(r.Next(0, 3) == 0 ? r.Next(0, 63) : 0);
  const int owner = r.Next(0, 30);
  f.Besitzer = owner == 0 ? '#' : (owner < 27 ? static_cast<char>('A' + owner - 1) : ' ');
  return f;
}

std::unique_ptr<model::World> RandomWorld(Lcg& r) {
  auto w = std::make_unique<model::World>();
  const int xSize = 2 * r.Next(1, 21), ySize = r.Next(1, 27);
  model::SetUpBlocks(*w, static_cast<uint8_t>(xSize), static_cast<uint8_t>(ySize));
  for (int i = 1; i <= model::Places; ++i) w->Orte[i].OrtType = static_cast<uint8_t>(r.Next(0, 7));
  for (auto& block : w->Map) {
    for (auto& f : block.Map) f = RandomHex(r);
  }
  return w;
}

// A viewport somewhere on the screen, mostly with clipping.  Every number is
// drawn into a variable first: the order in which a call's arguments are
// evaluated is left open, and each compiler would test other scenes.
void RandomViewPort(Lcg& r) {
  const int x1 = r.Next(0, 400), y1 = r.Next(0, 300);
  const int x2 = x1 + r.Next(0, 239), y2 = y1 + r.Next(0, 179);
  const bool clip = r.Next(0, 3) != 0;
  graph::SetViewPort(x1, y1, x2, y2, clip);
}

// How many seeds a test of `full` scenes draws: a tenth of them in the
// suite, all with TARCHART_STAMP_SEEDS=all (scripts/soak), or the first N
// with TARCHART_STAMP_SEEDS=N.  Anything else fails the test.
uint64_t Seeds(uint64_t full) {
  const char* setting = std::getenv("TARCHART_STAMP_SEEDS");
  if (setting == nullptr || *setting == '\0') return full / 10;
  if (std::string(setting) == "all") return full;
  char* end = nullptr;
  const unsigned long long n = std::strtoull(setting, &end, 10);
  if (*end != '\0' || n == 0 || setting[0] == '-') {
    ADD_FAILURE() << "TARCHART_STAMP_SEEDS is " << setting << ", not all or a count of seeds";
    return 0;
  }
  return n;
}

// Each scene starts from the same state and the same random numbers, so
// that the speckles of the river sample come out alike.
std::vector<uint8_t> Drawn(uint64_t seed, const std::function<void()>& scene) {
  graph::InitGraph(graph::VGA, graph::VGAHi, "");
  graph::SetTextJustify(graph::CenterText, graph::CenterText);
  platform::SeedRandom(seed);
  scene();
  const auto& p = platform::TheMachine().Graphics.Pixels;
  return {p.begin(), p.end()};
}

std::string FirstDifference(const std::vector<uint8_t>& copied, const std::vector<uint8_t>& drawn) {
  for (size_t i = 0; i < copied.size(); ++i) {
    if (copied[i] != drawn[i]) {
      return "(" + std::to_string(i % 640) + ", " + std::to_string(i / 640) +
             "): " + std::to_string(copied[i]) + " copied, " + std::to_string(drawn[i]) + " drawn";
    }
  }
  return "";
}

void ExpectSameEitherWay(uint64_t seed, const std::function<void()>& scene) {
  const std::vector<uint8_t> copied = Drawn(seed, scene);
  std::vector<uint8_t> drawn;
  {
    graph::LineByLine lineByLine;
    drawn = Drawn(seed, scene);
  }
  ASSERT_EQ(FirstDifference(copied, drawn), "") << "scene " << seed;
}

class StampComparison : public render_test::DrawingTest {};

TEST_F(StampComparison, SmallHexesAnywhere) {
  // Sizes of every zoom step and others, wholly inside and across the edges
  // of the screen and of viewports with and without clipping, over each
  // other, in every line thickness.
  model::World world = fixture::BlankWorld(2, 1);
  for (int i = 1; i <= model::Places; ++i) world.Orte[i].OrtType = static_cast<uint8_t>(i % 7);
  for (uint64_t seed = 1, seeds = Seeds(3000); seed <= seeds; ++seed) {
    ExpectSameEitherWay(seed, [&] {
      Lcg r{seed};
      if (r.Next(0, 2) == 0) RandomViewPort(r);
      for (int n = 0; n < 12; ++n) {
        const int size = r.Next(0, 3) == 0 ? r.Next(0, 90) : geometry::HexSize[r.Next(0, 7)];
        const int x = r.Next(-60, 700), y = r.Next(-60, 540);
        graph::SetLineStyle(graph::SolidLn, 0, r.Next(0, 4) == 0 ? r.Next(2, 3) : 1);
        const model::HexFeld hex = RandomHex(r);
        const render::HexLook look{.Reichskennungen = r.Next(0, 1) == 1};
        render::DrawSmallHex(world, size, x, y, hex, look);
      }
    });
  }
}

TEST_F(StampComparison, Texts) {
  // Every font, size and justification, inside and across the edges of
  // viewports; each text twice, the second time from what the first left.
  const std::string letters = "Aa Zz#?.0123456789 WMgjy" + "äöüÄÖÜß"_cp.str();
  for (uint64_t seed = 1, seeds = Seeds(600); seed <= seeds; ++seed) {
    ExpectSameEitherWay(seed, [&] {
      Lcg r{seed};
      if (r.Next(0, 1) == 0) RandomViewPort(r);
      for (int n = 0; n < 8; ++n) {
        const int font = r.Next(0, 2), charSize = r.Next(1, 10);
        graph::SetTextStyle(font, graph::HorizDir, charSize);
        const int horiz = r.Next(0, 2), vert = r.Next(0, 2);
        graph::SetTextJustify(horiz, vert);
        graph::SetColor(r.Next(1, 15));
        std::string text;
        for (int k = r.Next(1, 6); k > 0; --k) text += letters[r.Next(0, letters.size() - 1)];
        const int x = r.Next(-80, 700), y = r.Next(-60, 540);
        graph::OutTextXY(x, y, text);
        const int dx = r.Next(-3, 3), dy = r.Next(-3, 3);
        graph::OutTextXY(x + dx, y + dy, text);
      }
    });
  }
}

TEST_F(StampComparison, MapWindowsAndRedraws) {
  for (uint64_t seed = 1; seed <= 160; ++seed) {
    Lcg r{seed};
    const auto world = RandomWorld(r);
    const int size = geometry::HexSize[seed % 8];
    const int topX = r.Next(1, world->MapXSize), topY = r.Next(1, world->MapYSize);
    const render::HexLook look{.Reichskennungen = r.Next(0, 1) == 1};
    ExpectSameEitherWay(seed, [&] {
      Lcg redraws{seed};
      render::DrawMapWindow(*world, size, topX, topY, look);
      for (int n = 0; n < 10; ++n) {
        const int gx = redraws.Next(1, world->MapXSize), gy = redraws.Next(1, world->MapYSize);
        if (!geometry::CheckHexRange(*world, size, topX, topY, gx, gy)) continue;
        render::DrawSingleHex(*world, size, topX, topY, gx, gy, redraws.Next(1, 48), look);
      }
      render::DrawRaster(*world, size);
    });
  }
}

}  // namespace
