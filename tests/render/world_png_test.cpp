// The picture of a world as a PNG, drawn and deflated in bands: the same
// pixels as the picture drawn whole, at every zoom step, however the bands
// cut the small hexes and outlines.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "geometry/hex_layout.h"
#include "graph/graph.h"
#include "model/terrain_catalogue.h"
#include "model/world.h"
#include "render/hex_outline.h"
#include "render/world_picture.h"
#include "support/map_fixture.h"
#include "support/scratch_dir.h"
#include "support/screenshot.h"

namespace {

screens::Image ReadBack(const std::vector<uint8_t>& bytes, const testing_support::ScratchDir& dir) {
  const auto path = dir.Path() / "world.png";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return {};
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  return screens::ReadPng(path);
}

// Every field varies, hidden small hexes among them; without the one
// terrain drawn with random speckles unless asked for.
model::World RichWorld(int xSize, int ySize, bool speckles) {
  model::World w =
      fixture::PatternedWorld(static_cast<uint8_t>(xSize), static_cast<uint8_t>(ySize));
  int n = 0;
  for (auto& block : w.Map)
    for (auto& h : block.Map) {
      if (!speckles && (h.Terrain & ~model::WasteMark) == model::SampleCode(model::CatRiver))
        h.Terrain = 0x22;
      if (++n % 11 == 0) h.Besitzer = model::HiddenMark;
    }
  return w;
}

TEST(WorldPng, BandsGiveThePixelsOfThePictureDrawnWhole) {
  graph::LoadFonts(graph::FontFolder());
  testing_support::ScratchDir dir;
  struct Case {
    int XSize, YSize, Step;
    bool Letters, Speckles;
    int Threads;
  };
  // Tall worlds make many bands; the largest step the deepest margins.
  const Case cases[] = {{2, 27, 0, true, false, 1}, {4, 27, 2, false, false, 4},
                        {2, 27, 4, true, false, 3}, {2, 14, 6, true, false, 8},
                        {2, 9, 7, true, false, 2},  {6, 5, 3, true, true, 4},
                        {2, 1, 7, false, false, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.XSize << " x " << c.YSize << " at step " << c.Step);
    const model::World w = RichWorld(c.XSize, c.YSize, c.Speckles);
    const int size = geometry::HexSize[c.Step];
    const platform::Surface whole = render::WorldPicture(w, size, c.Letters);
    screens::Image want{whole.Width, whole.Height, whole.Pixels};
    for (uint8_t& p : want.Pixels) p &= 0x0F;
    EXPECT_EQ(ReadBack(render::WorldPng(w, size, c.Letters, {}, c.Threads), dir), want);
  }
}

// The marks over the picture as they are drawn over the whole of it.
TEST(WorldPng, MarkedSmallHexesAreOutlinedAcrossTheBands) {
  graph::LoadFonts(graph::FontFolder());
  testing_support::ScratchDir dir;
  const model::World w = RichWorld(2, 27, false);
  const int size = geometry::HexSize[4];
  std::vector<model::HexRef> marked;
  for (int gy = 1; gy <= 27; gy += 2) marked.push_back({1, static_cast<uint8_t>(gy), 1});
  marked.push_back({2, 14, 48});
  platform::Surface whole = render::WorldPicture(w, size, true);
  {
    graph::ContextScope scope(whole.View());
    graph::SetProgramPalette();
    for (const auto& [hexSize, width, colour] :
         {std::tuple{size, graph::ThickWidth, 15}, std::tuple{size - 4, graph::NormWidth, 0}}) {
      graph::SetLineStyle(graph::SolidLn, 0, width);
      for (const model::HexRef& h : marked) {
        const geometry::Point p = geometry::SmallHexCenter(w, size, 1, 1, h.GX, h.GY, h.GH);
        render::DrawHex(hexSize, p.X - geometry::MapWindowLeft, p.Y - geometry::MapWindowTop,
                        colour);
      }
    }
  }
  screens::Image want{whole.Width, whole.Height, whole.Pixels};
  for (uint8_t& p : want.Pixels) p &= 0x0F;
  EXPECT_EQ(ReadBack(render::WorldPng(w, size, true, marked, 3), dir), want);
}

}  // namespace
