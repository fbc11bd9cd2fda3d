// The pixel guard: representative scenes of everything the program draws,
// each compared by a hash of the whole framebuffer with the picture it gave
// when it was last checked by eye.  Any change to a single pixel shows here;
// the hashes are recorded in render_golden_hashes.txt, and a deliberate
// change is accepted with scripts/accept-pictures.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "geometry/hex_layout.h"
#include "geometry/picture_frame.h"
#include "graph/graph.h"
#include "model/world.h"
#include "platform/cp437.h"
#include "platform/machine.h"
#include "render/drawing_fixture.h"
#include "render/map_window.h"
#include "render/recorded_pictures.h"
#include "render/report_picture.h"
#include "render/screens.h"
#include "render/small_hex.h"
#include "shell/graphics.h"
#include "support/map_fixture.h"

namespace {

// Each random number is drawn into a variable of its own before it is used:
// the language leaves open in which order the arguments of one call are
// evaluated, and the scenes must not depend on the compiler.
using render_test::Lcg;

// Only terrains that are one outline and one flood fill.
model::World PlainWorld() {
  constexpr std::array<uint8_t, 11> plains{0x00, 0x01, 0x06, 0x22, 0x23, 0x24,
                                           0x25, 0x42, 0x62, 0x88, 0x8A};
  auto w = fixture::BlankWorld(model::MaxMapXSize, model::MaxMapYSize);
  for (auto& block : w.Map) {
    for (size_t i = 0; i < block.Map.size(); ++i) block.Map[i].Terrain = plains[i % plains.size()];
  }
  return w;
}

// Every terrain code (ringed ones, the samples, unknown codes such as the unexplored 0xA0,
// the waste-land mark), hidden hexes, every place kind, every mine code, and
// rivers, walls and roads in every combination of sides.
model::World RichWorld() {
  auto w = fixture::BlankWorld(model::MaxMapXSize, model::MaxMapYSize);
  for (int i = 1; i <= model::Places; ++i) w.Orte[i].OrtType = static_cast<uint8_t>(i % 7);
  unsigned k = 0;
  for (auto& block : w.Map) {
    for (model::HexFeld& f : block.Map) {
      f.Terrain = static_cast<uint8_t>(k % 256);
      const unsigned place = k % 5 == 0 ? 0 : k % 1003 + 1;  // beyond 1000 names no place
      f.Orte = model::OrteWord(place, k / 3 % 8);
      f.Fluesse = static_cast<uint8_t>(k * 7 % 64);
      f.Waelle = static_cast<uint8_t>(k * 11 % 64);
      f.Strassen = static_cast<uint8_t>(k * 13 % 64);
      f.Besitzer = k % 9 == 0 ? model::HiddenMark : static_cast<char>('A' + k % 26);
      ++k;
    }
  }
  return w;
}

const model::World& Plain() {
  static const model::World w = PlainWorld();
  return w;
}
const model::World& Rich() {
  static const model::World w = RichWorld();
  return w;
}
const model::World& Tiny() {
  static const model::World w = [] {
    model::World t = fixture::BlankWorld(2, 1, 0x27);
    model::Cell(t, 1, 1, 5).Terrain = 0x44;
    model::Cell(t, 2, 1, 30).Besitzer = model::HiddenMark;
    return t;
  }();
  return w;
}

int Size(int step) {
  return geometry::HexSize[step];
}

struct Scene {
  std::string_view Name;
  std::function<void()> Draw;
};

class RenderGolden : public render_test::DrawingTest {
 protected:
  // Each scene starts from a fresh graphics state and the same random
  // numbers, and is recorded as "group: name".
  static void CheckAll(std::string_view group, std::span<const Scene> scenes) {
    static pictures::Record record(TARCHART_PICTURE_HASHES);
    for (const Scene& scene : scenes) {
      graph::InitGraph(graph::VGA, graph::VGAHi, "");
      platform::SeedRandom(1);
      scene.Draw();
      pictures::Check(record, std::string(group) + ": " + std::string(scene.Name));
    }
  }
};

TEST_F(RenderGolden, MapWindowAtEveryZoomStep) {
  auto plain = [](int step) {
    return [step] { render::DrawMapWindow(Plain(), Size(step), 2, 3, {}); };
  };
  // Odd scroll columns as well as even ones, owner letters on.
  auto rich = [](int step) {
    return [step] {
      render::DrawMapWindow(Rich(), Size(step), 1 + step, 27 - step, {.Reichskennungen = true});
    };
  };
  auto tiny = [](int step) {
    return [step] { render::DrawMapWindow(Tiny(), Size(step), 1, 1, {}); };
  };
  const Scene scenes[] = {
      {"plain 0", plain(0)}, {"plain 1", plain(1)}, {"plain 2", plain(2)}, {"plain 3", plain(3)},
      {"plain 4", plain(4)}, {"plain 5", plain(5)}, {"plain 6", plain(6)}, {"plain 7", plain(7)},
      {"rich 0", rich(0)},   {"rich 1", rich(1)},   {"rich 2", rich(2)},   {"rich 3", rich(3)},
      {"rich 4", rich(4)},   {"rich 5", rich(5)},   {"rich 6", rich(6)},   {"rich 7", rich(7)},
      {"tiny 0", tiny(0)},   {"tiny 7", tiny(7)},
  };
  CheckAll("map window", scenes);
}

TEST_F(RenderGolden, SingleHexesOverTheMap) {
  auto redraw = [](int step, int topX, int topY, int gx, int gy, std::array<int, 4> numbers) {
    return [=] {
      constexpr render::HexLook letters{.Reichskennungen = true};
      render::DrawMapWindow(Rich(), Size(step), topX, topY, letters);
      for (int n : numbers)
        render::DrawSingleHex(Rich(), Size(step), topX, topY, gx, gy, n, letters);
      render::DrawRaster(Rich(), Size(step));
    };
  };
  const Scene scenes[] = {
      {"step 0", redraw(0, 2, 3, 4, 5, {1, 16, 26, 48})},
      {"step 4", redraw(4, 1, 1, 2, 2, {4, 22, 31, 44})},
      {"step 7, at the window's edge", redraw(7, 1, 1, 1, 1, {1, 5, 43, 48})},
  };
  CheckAll("single hexes", scenes);
}

TEST_F(RenderGolden, Screens) {
  const Scene scenes[] = {
      {"viewer", [] { render::InitViewScreen(Rich(), Size(2), {}); }},
      {"editor", [] { render::InitEditScreen(Rich(), Size(4), {}); }},
      {"territories", [] { render::InitLocalsScreen(Plain(), Size(5), {}); }},
      {"player map", [] { render::InitPlayerScreen(Rich(), Size(7), {}); }},
  };
  CheckAll("screens", scenes);
}

TEST_F(RenderGolden, LargeSmallHexes) {
  auto samples = [] {
    // The terrain editor's samples, among them the speckled one.
    for (int i = 0; i < 6; ++i) {
      model::HexFeld f;
      f.Terrain = static_cast<uint8_t>(0xE1 + i);
      f.Orte = static_cast<uint16_t>(i + 1);
      render::DrawSmallHex(Rich(), 64, 60 + 100 * i, 100, f, {});
      f.Orte = 0;
      render::DrawSmallHex(Rich(), 64, 60 + 100 * i, 300, f, {});
    }
  };
  auto everyCode = [] {
    for (int code = 0; code < 256; ++code) {
      model::HexFeld f;
      f.Terrain = static_cast<uint8_t>(code);
      render::DrawSmallHex(Rich(), 27, 14 + 24 * (code % 26), 14 + 24 * (code / 26), f, {});
    }
  };
  auto features = [] {
    // Every place kind, every mine code and all sides, at the sizes where
    // thick lines and the triplex owner letter begin.
    for (int i = 0; i < 8; ++i) {
      for (int size : {29, 31, 66}) {
        model::HexFeld f;
        f.Terrain = static_cast<uint8_t>(0x26 + i);
        f.Orte = model::OrteWord(i % 7 == 0 ? 0 : i, i);
        f.Fluesse = static_cast<uint8_t>(0x15 << (i % 2));
        f.Waelle = static_cast<uint8_t>(63 - i);
        f.Strassen = 63;
        f.Besitzer = static_cast<char>('M' + i);
        const int y = size == 66 ? 380 : (size == 31 ? 200 : 60);
        render::DrawSmallHex(Rich(), size, 40 + 80 * i, y, f, {.Reichskennungen = true});
      }
    }
  };
  auto clipped = [] {
    // Larger than any zoom step and reaching over the screen's edges.
    model::HexFeld f;
    f.Terrain = 0x46 | model::WasteMark;
    f.Orte = model::OrteWord(2, 3);
    f.Strassen = 63;
    f.Fluesse = 63;
    render::DrawSmallHex(Rich(), 255, 5, 5, f, {});
    graph::SetViewPort(300, 200, 500, 400, true);
    render::DrawSmallHex(Rich(), 200, 100, 100, f, {});
    graph::SetViewPort(300, 200, 500, 400, false);
    render::DrawSmallHex(Rich(), 120, 250, 150, f, {});
  };
  const Scene scenes[] = {
      {"samples", samples},
      {"every terrain code", everyCode},
      {"places, mines and sides", features},
      {"clipped", clipped},
  };
  CheckAll("small hexes", scenes);
}

TEST_F(RenderGolden, Text) {
  auto sizes = [](int font) {
    return [font] {
      graph::SetColor(14);
      int y = 2;
      for (int size = 1; size <= 10; ++size) {
        graph::SetTextStyle(font, graph::HorizDir, size);
        graph::OutTextXY(2, y, "Größe Äpfel Übel ß #"_cp.str() + std::to_string(size));
        y += graph::TextHeight("H") + 2;
      }
    };
  };
  auto justified = [] {
    graph::SetColor(11);
    int k = 0;
    for (int h : {graph::LeftText, graph::CenterText, graph::RightText}) {
      for (int v : {graph::BottomText, graph::CenterText, graph::TopText}) {
        graph::SetTextJustify(h, v);
        graph::SetTextStyle(k % 2 ? graph::SmallFont : graph::TriplexFont, graph::HorizDir,
                            2 + k % 4);
        graph::OutTextXY(320, 30 + 50 * k, "Mitte öäü"_cp);
        ++k;
      }
    }
    // Cut by the viewport's edges.
    graph::SetTextJustify(graph::LeftText, graph::TopText);
    graph::SetViewPort(100, 440, 300, 470, true);
    graph::SetTextStyle(graph::TriplexFont, graph::HorizDir, 4);
    graph::OutTextXY(-20, -10, "Schnitt");
  };
  const Scene scenes[] = {
      {"triplex", sizes(graph::TriplexFont)},
      {"small", sizes(graph::SmallFont)},
      {"default", sizes(0)},
      {"justified and clipped", justified},
  };
  CheckAll("text", scenes);
}

TEST_F(RenderGolden, LinesCirclesAndFills) {
  // Lines in every direction, many of them far beyond the viewport, in each
  // thickness, clipped and not.
  auto lines = [](int thickness, bool clip) {
    return [thickness, clip] {
      Lcg r{static_cast<uint64_t>(thickness * 2 + clip)};
      graph::SetViewPort(40, 30, 600, 450, clip);
      graph::SetLineStyle(graph::SolidLn, 0, thickness);
      for (int i = 0; i < 300; ++i) {
        graph::SetColor(1 + i % 15);
        const int span = i % 3 == 0 ? 3000 : 700;
        const int x1 = r.Next(-span, span), y1 = r.Next(-span, span), x2 = r.Next(-span, span),
                  y2 = r.Next(-span, span);
        graph::Line(x1, y1, x2, y2);
      }
      for (int i = 0; i < 60; ++i) {
        const int x = r.Next(-50, 650), y = r.Next(-50, 500);
        const int dx = r.Next(-8, 8), dy = r.Next(-8, 8);
        graph::Line(x, y, x + dx, y + dy);
      }
    };
  };
  auto shapes = [] {
    // White outlines hold fills of solid and patterned colours; coloured
    // circles and bars cross the viewport's edges.
    Lcg r{99};
    graph::SetViewPort(20, 20, 619, 459, true);
    graph::SetColor(15);
    for (int i = 0; i < 30; ++i) {
      const int x = r.Next(-40, 640), y = r.Next(-40, 480), radius = r.Next(0, 120);
      graph::Circle(x, y, radius);
      const int x1 = r.Next(-40, 640), y1 = r.Next(-40, 480), x2 = r.Next(-40, 640),
                y2 = r.Next(-40, 480);
      graph::Rectangle(x1, y1, x2, y2);
    }
    const graph::FillPatternType patterns[] = {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
                                               {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},
                                               {0xFF, 0, 0xFF, 0, 0xAA, 0x55, 0xAA, 0x55},
                                               {0x0F, 0x0F, 0x0F, 0x0F, 0xF0, 0xF0, 0xF0, 0xF0}};
    for (int i = 0; i < 24; ++i) {
      graph::SetFillPattern(patterns[i % 4], 1 + i % 14);
      const int x = r.Next(0, 600), y = r.Next(0, 440);
      graph::FloodFill(x, y, 15);
    }
    for (int i = 0; i < 10; ++i) {
      graph::SetColor(1 + i);
      const int x = r.Next(-40, 640), y = r.Next(-40, 480), radius = r.Next(0, 200);
      graph::Circle(x, y, radius);
    }
    graph::SetFillPattern(patterns[1], 12);
    graph::Bar(400, 300, 700, 500);
    graph::SetFillPattern(patterns[0], 5);
    graph::Bar(-30, -30, 60, 80);
  };
  const Scene scenes[] = {
      {"thin, clipped", lines(1, true)},     {"thin, unclipped", lines(1, false)},
      {"two pixels", lines(2, true)},        {"thick, clipped", lines(3, true)},
      {"thick, unclipped", lines(3, false)}, {"circles, rectangles and fills", shapes},
  };
  CheckAll("lines", scenes);
}

// A player's picture on a small world whose explored area crosses both
// seams, rolled and cropped; the screen shows its top left.
TEST_F(RenderGolden, PlayerPicture) {
  auto player = [](int step) {
    return [step] {
      model::World w = fixture::BlankWorld(10, 6, 0x22);
      for (int gx = 1; gx <= 10; ++gx)
        for (int gy = 1; gy <= 6; ++gy)
          for (int n = 1; n <= model::SmallHexes; ++n) {
            const bool explored = (gx >= 9 || gx == 1) && (gy >= 6 || gy <= 1);
            model::HexFeld& f = model::Cell(w, gx, gy, n);
            if (!explored) f = {model::Unexplored, 0, 0, 0, 0, model::HiddenMark};
            if (explored && n % 7 == 0) f.Terrain = 0x42;
            if (explored && n == 20) f.Besitzer = 'A';
          }
      std::vector<uint32_t> counts(60, 0);
      for (int gx : {9, 10, 1})
        for (int gy : {6, 1}) counts[static_cast<std::size_t>(gy - 1) * 10 + gx - 1] = 48;
      const geometry::PictureFrame f = geometry::ExploredFrame(w, counts);
      const platform::Surface picture = render::ReportPicture(
          w, f, Size(step), {.Reichskennungen = true}, "Reich A   Zug 3   Welt 10 x 6");
      platform::FrameBuffer& fb = platform::TheMachine().Graphics;
      for (int y = 0; y < std::min(picture.Height, fb.Height); ++y)
        for (int x = 0; x < std::min(picture.Width, fb.Width); ++x)
          fb.Pixels[static_cast<std::size_t>(y) * fb.Width + x] = picture.At(x, y);
    };
  };
  const Scene scenes[] = {{"across both seams, zoom 0", player(0)},
                          {"across both seams, zoom 2", player(2)}};
  CheckAll("player picture", scenes);
}

}  // namespace
