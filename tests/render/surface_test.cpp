// Drawing on surfaces other than the screen: the same scene gives the same
// pixels wherever it is drawn, clipped at the surface's own edges, and a
// picture of the whole world matches the map window.

#include "platform/surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "geometry/hex_layout.h"
#include "graph/graph.h"
#include "model/world.h"
#include "platform/machine.h"
#include "render/drawing_fixture.h"
#include "render/hex_outline.h"
#include "render/map_window.h"
#include "render/small_hex.h"
#include "support/map_fixture.h"

namespace {

using render_test::Lcg;

// Small hexes of every size up to 90 with random fields, great-hex outlines,
// lines, circles, fills and text, placed from (left, top) over 660 x 540
// pixels, in target coordinates shifted by (dx, dy); then the same again
// inside a viewport that is shifted alike.
void DrawScene(const model::World& w, int left, int top, int dx, int dy) {
  Lcg r{7};
  graph::SetLineStyle(graph::SolidLn, 0, graph::NormWidth);
  graph::SetFillPattern({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 15);
  auto hexes = [&](int count) {
    for (int i = 0; i < count; ++i) {
      const int size = r.Next(0, 90);
      const int x = left + r.Next(0, 660), y = top + r.Next(0, 540);
      model::HexFeld f;
      f.Terrain = static_cast<uint8_t>(r.Next(0, 255));
      const int mine = r.Next(0, 7);
      f.Orte = model::OrteWord(r.Next(0, 7), mine);
      f.Fluesse = static_cast<uint8_t>(r.Next(0, 63));
      f.Waelle = static_cast<uint8_t>(r.Next(0, 63));
      f.Strassen = static_cast<uint8_t>(r.Next(0, 63));
      f.Besitzer = static_cast<char>(r.Next(0, 9) == 0 ? model::HiddenMark : 'A' + r.Next(0, 25));
      render::DrawSmallHex(w, size, x + dx, y + dy, f, {});
    }
  };
  hexes(80);
  for (int i = 0; i < 6; ++i) {
    const int size = r.Next(10, 160);
    const int x = left + 80 + r.Next(0, 500), y = top + 80 + r.Next(0, 380);
    render::DrawGHex(size, x + dx, y + dy, r.Next(1, 15));
  }
  for (int thickness : {1, 2, 3}) {
    graph::SetLineStyle(graph::SolidLn, 0, thickness);
    graph::SetColor(thickness + 10);
    graph::Line(left + dx, top + 20 + dy, left + 700 + dx, top + 560 + dy);
    graph::Line(left + 700 + dx, top + dy, left + 30 + dx, top + 530 + dy);
  }
  graph::SetLineStyle(graph::SolidLn, 0, graph::NormWidth);
  graph::SetColor(15);
  graph::Circle(left + 600 + dx, top + 450 + dy, 70);
  graph::SetFillPattern({0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81}, 13);
  graph::FloodFill(left + 600 + dx, top + 450 + dy, 15);
  graph::SetTextStyle(graph::TriplexFont, graph::HorizDir, 4);
  graph::SetTextJustify(graph::CenterText, graph::CenterText);
  graph::SetColor(14);
  graph::OutTextXY(left + 610 + dx, top + 500 + dy, "Rand");
  graph::SetTextJustify(graph::LeftText, graph::TopText);

  graph::SetViewPort(left + 200 + dx, top + 150 + dy, left + 420 + dx, top + 330 + dy, true);
  hexes(20);
  graph::SetViewPort(0, 0, graph::GetMaxX(), graph::GetMaxY(), true);
}

// The screen's pixels against those of the surface from (dx, dy) on.
std::string Differences(const platform::Surface& s, int dx, int dy) {
  std::string found;
  int count = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      const int screen = render_test::Pixel(x, y), there = s.At(x + dx, y + dy);
      if (screen != there && count++ < 5) {
        found += "(" + std::to_string(x) + ", " + std::to_string(y) +
                 "): " + std::to_string(screen) + " vs " + std::to_string(there) + "; ";
      }
    }
  }
  return found;
}

class SurfaceTest : public render_test::DrawingTest {
 protected:
  model::World world_ = fixture::BlankWorld(2, 1);
};

TEST_F(SurfaceTest, ASceneGivesTheScreensPixelsWhereverItIsDrawn) {
  for (int i = 1; i <= model::Places; ++i) world_.Orte[i].OrtType = static_cast<uint8_t>(i % 7);
  struct Case {
    const char* Name;
    int Width, Height;
    int Left, Top;     // of the scene on the screen
    bool AtFarCorner;  // shifted so that the surface's right and bottom edges meet the screen's
  };
  const Case cases[] = {
      {"over the right and bottom edges", 3001, 2003, 100, 100, true},
      {"over the left and top edges", 3001, 2003, -120, -110, false},
      {"far from the origin, over the far edges", 40011, 1203, 90, 80, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    graph::InitGraph(graph::VGA, graph::VGAHi, "");
    platform::SeedRandom(3);
    DrawScene(world_, c.Left, c.Top, 0, 0);

    platform::Surface surface(c.Width, c.Height);
    const int dx = c.AtFarCorner ? c.Width - 640 : 0, dy = c.AtFarCorner ? c.Height - 480 : 0;
    {
      graph::TargetScope scope(surface.View());
      platform::SeedRandom(3);
      DrawScene(world_, c.Left, c.Top, dx, dy);
    }
    EXPECT_EQ(Differences(surface, dx, dy), "");
    if (c.AtFarCorner) {
      // The scene starts right of and below the screen's corner, so nothing
      // lands outside the part that stands for the screen.
      for (int y = 0; y < c.Height; ++y) {
        const auto row = surface.Pixels.begin() + static_cast<std::ptrdiff_t>(y) * c.Width;
        ASSERT_TRUE(
            std::all_of(row, row + (y < dy ? c.Width : dx), [](uint8_t p) { return p == 0; }))
            << "row " << y;
      }
    }
  }
}

TEST_F(SurfaceTest, TheTargetIsTheWholeSurfaceAndTheScopeGivesTheScreenBack) {
  graph::SetViewPort(10, 10, 469, 469, false);
  platform::Surface surface(1000, 700);
  const uint64_t screenChanges = platform::TheMachine().Graphics.Generation;
  {
    graph::TargetScope scope(surface.View());
    EXPECT_EQ(graph::GetMaxX(), 999);
    EXPECT_EQ(graph::GetMaxY(), 699);
    // The viewport is the whole surface, with clipping.
    graph::SetFillPattern({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 6);
    graph::Bar(-5, -5, 2000, 2000);
    EXPECT_EQ(std::count(surface.Pixels.begin(), surface.Pixels.end(), 6), 1000 * 700);
    // Viewports may lie anywhere on it, and no further.
    graph::SetViewPort(900, 600, 999, 699, true);
    graph::PutPixel(99, 99, 3);
    EXPECT_EQ(surface.At(999, 699), 3);
    EXPECT_EQ(graph::GetPixel(99, 99), 3);
    graph::SetViewPort(900, 600, 1000, 699, true);
    graph::PutPixel(0, 0, 4);
    EXPECT_EQ(surface.At(900, 600), 4) << "a viewport beyond the surface is refused";
    graph::SetPalette(2, 33);
    EXPECT_EQ(surface.Palette[2], 33);
    EXPECT_GT(surface.Generation, 0u);
  }
  EXPECT_EQ(platform::TheMachine().Graphics.Generation, screenChanges);
  EXPECT_EQ(platform::TheMachine().Graphics.Palette, platform::StandardPalette);
  EXPECT_EQ(graph::GetMaxX(), 639);
  EXPECT_EQ(graph::GetMaxY(), 479);
  // The viewport from before the scope, without clipping, is in force again.
  graph::PutPixel(-3, -4, 9);
  EXPECT_EQ(render_test::Pixel(7, 6), 9);
  EXPECT_EQ(render_test::Lit().size(), 1u);
}

TEST_F(SurfaceTest, AnEmptySurfaceTakesNothing) {
  platform::Surface surface(0, -4);
  EXPECT_EQ(surface.Width, 0);
  EXPECT_EQ(surface.Height, 0);
  graph::TargetScope scope(surface.View());
  model::HexFeld f;
  f.Terrain = 0x22;
  render::DrawSmallHex(world_, 20, 0, 0, f, {});
  graph::ClearDevice();
  graph::ClearViewPort();
  graph::Bar(0, 0, 10, 10);
  EXPECT_EQ(graph::GetPixel(0, 0), 0);
}

// Every great hex placed once from the scroll origin (1, 1), as a picture of
// the whole world is made.
void DrawWholeWorld(const model::World& w, int size) {
  graph::SetLineStyle(graph::SolidLn, 0, graph::NormWidth);
  for (int gx = 1; gx <= w.MapXSize; ++gx) {
    for (int gy = 1; gy <= w.MapYSize; ++gy) render::InitGreatHex(w, size, 1, 1, gx, gy, {});
  }
  for (int gx = 1; gx <= w.MapXSize; ++gx) {
    for (int gy = 1; gy <= w.MapYSize; ++gy) render::DrawGreatHex(size, 1, 1, gx, gy);
  }
}

TEST_F(SurfaceTest, AContextScopeStartsAfreshAndGivesTheThreadsContextBack) {
  graph::SetViewPort(10, 10, 469, 469, false);
  graph::SetColor(3);
  graph::SetFillColor(5);
  graph::SetLineStyle(graph::SolidLn, 0, graph::ThickWidth);
  graph::SetTextStyle(graph::SmallFont, graph::HorizDir, 4);
  const int smallWidth = graph::TextWidth("Wasser");
  const uint64_t screenChanges = platform::TheMachine().Graphics.Generation;
  platform::Surface surface(100, 50);
  {
    graph::ContextScope scope(surface.View());
    // The starting state, on the whole surface with clipping.
    EXPECT_EQ(graph::GetColor(), 15);
    EXPECT_EQ(graph::GetLineThickness(), graph::NormWidth);
    EXPECT_EQ(graph::GetMaxX(), 99);
    graph::Bar(-5, -5, 200, 200);
    EXPECT_EQ(std::count(surface.Pixels.begin(), surface.Pixels.end(), 15), 100 * 50);
    EXPECT_NE(graph::TextWidth("Wasser"), smallWidth);
    {
      // Scopes nest.
      platform::Surface inner(8, 8);
      graph::ContextScope again(inner.View());
      graph::PutPixel(1, 1, 7);
      EXPECT_EQ(inner.At(1, 1), 7);
    }
    graph::PutPixel(0, 0, 9);
    EXPECT_EQ(surface.At(0, 0), 9);
  }
  EXPECT_EQ(platform::TheMachine().Graphics.Generation, screenChanges);
  // The screen's context is as it was.
  EXPECT_EQ(graph::GetColor(), 3);
  EXPECT_EQ(graph::GetLineThickness(), graph::ThickWidth);
  EXPECT_EQ(graph::TextWidth("Wasser"), smallWidth);
  graph::Bar(0, 0, 0, 0);
  EXPECT_EQ(render_test::Pixel(10, 10), 5);
  graph::PutPixel(-3, -4, 9);
  EXPECT_EQ(render_test::Pixel(7, 6), 9);
}

TEST_F(SurfaceTest, AWorldPictureIsTheMapWindowWithoutItsEdges) {
  // A world that the window shows whole gives the window's pixels.
  const model::World small = fixture::PatternedWorld(4, 2);
  for (int step = 0; step <= 4; ++step) {
    SCOPED_TRACE(step);
    const int size = geometry::HexSize[step];
    graph::InitGraph(graph::VGA, graph::VGAHi, "");
    platform::SeedRandom(5);
    render::DrawMapWindow(small, size, 1, 1, {});
    platform::Surface picture(460, 460);
    {
      graph::TargetScope scope(picture.View());
      platform::SeedRandom(5);
      DrawWholeWorld(small, size);
    }
    for (int y = 0; y < 460; ++y) {
      for (int x = 0; x < 460; ++x) {
        ASSERT_EQ(picture.At(x, y), render_test::Pixel(x + 10, y + 10)) << x << ", " << y;
      }
    }
  }
}

TEST_F(SurfaceTest, TheWorldPictureSizeHoldsEveryPixelAndNoMore) {
  struct Case {
    int XSize, YSize, Step;
  };
  const Case cases[] = {{2, 1, 0}, {4, 3, 1}, {6, 2, 3},  {2, 2, 5},
                        {4, 1, 6}, {2, 1, 7}, {42, 27, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.XSize << " x " << c.YSize << " at step " << c.Step);
    model::World w =
        fixture::PatternedWorld(static_cast<uint8_t>(c.XSize), static_cast<uint8_t>(c.YSize));
    const int size = geometry::HexSize[c.Step];
    const render::PictureSize exact = render::WorldPictureSize(w, size);
    platform::Surface picture(exact.Width, exact.Height);
    platform::Surface roomy(exact.Width + 9, exact.Height + 9);
    for (platform::Surface* s : {&picture, &roomy}) {
      graph::TargetScope scope(s->View());
      platform::SeedRandom(5);
      DrawWholeWorld(w, size);
    }
    // The larger surface holds the same picture and nothing beyond it; the
    // exact one has something in its last column and in its last row.
    bool lastColumnLit = false;
    for (int y = 0; y < roomy.Height; ++y) {
      const auto row = roomy.Pixels.begin() + static_cast<std::ptrdiff_t>(y) * roomy.Width;
      if (y < exact.Height) {
        const auto same = picture.Pixels.begin() + static_cast<std::ptrdiff_t>(y) * exact.Width;
        ASSERT_TRUE(std::equal(same, same + exact.Width, row)) << "row " << y;
        lastColumnLit |= row[exact.Width - 1] != 0;
      }
      const auto rest = y < exact.Height ? row + exact.Width : row;
      ASSERT_TRUE(std::all_of(rest, row + roomy.Width, [](uint8_t p) { return p == 0; }))
          << "row " << y;
    }
    const auto lastRow = picture.Pixels.end() - exact.Width;
    EXPECT_TRUE(lastColumnLit);
    EXPECT_TRUE(std::any_of(lastRow, picture.Pixels.end(), [](uint8_t p) { return p != 0; }));
  }
  EXPECT_EQ(render::WorldPictureSize(model::World{}, 12).Width, 0);
}

}  // namespace
