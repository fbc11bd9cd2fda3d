// The line tool through the real program: lines dragged in the editor and
// checked in the saved map against the small hexes under their samples.

#include "modes/line_tool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "e2e/editor_session.h"
#include "modes/redraw.h"

namespace editor_e2e {
namespace {

constexpr uint8_t Tiefland = 0x22, Gebirge = 0x88;

// Lowland with walls, roads and rivers on every side, a mine on every small
// hex and a place on every third one, so that every trace of painting shows.
model::World BusyWorld() {
  model::World w = fixture::BlankWorld(8, 6, Tiefland);
  int n = 0, place = 0;
  for (int gx = 1; gx <= 8; ++gx)
    for (int gy = 1; gy <= 6; ++gy)
      for (int gh = 1; gh <= 48; ++gh, ++n) {
        model::HexFeld& cell = model::Cell(w, gx, gy, gh);
        cell.Waelle = cell.Strassen = cell.Fluesse = 0x3F;
        cell.Besitzer = 'F';
        cell.Orte = model::OrteWord(0, n % 6 + 1);
        if (n % 3 == 0) {
          cell.Orte = static_cast<uint16_t>(cell.Orte + ++place);
          w.Orte[place] = {static_cast<uint8_t>(n % 6 + 1), 'F',
                           "Ort " + std::to_string(place),  static_cast<uint8_t>(gx),
                           static_cast<uint8_t>(gy),        static_cast<uint8_t>(gh)};
        }
      }
  return w;
}

// The world after a line from `from` to `to` at the session's view: the
// small hexes under the sample points painted in order, each once in a row.
model::World Painted(const EditorSession& s, geometry::Point from, geometry::Point to, uint8_t code,
                     std::vector<model::HexRef>& hexes) {
  model::World w = s.World();
  const modes::MapView& v = s.View();
  to = {std::clamp(to.X, 10, 470), std::clamp(to.Y, 10, 470)};
  if (!modes::HitTestUnwrapped(w, v, to.X, to.Y)) return w;
  modes::HexHit last;
  for (const geometry::Point& p : modes::LineSamples(v.Size(), from.X, from.Y, to.X, to.Y)) {
    const modes::HexHit hit = modes::ProbeHex(w, v, p.X, p.Y);
    if (!hit || hit == last) continue;
    last = hit;
    hexes.push_back(modes::WrappedHex(w, hit));
    rules::PaintTerrain(w, hexes.back(), code);
  }
  return w;
}

TEST(LineTool, PaintsTheSmallHexesUnderItsSamplePoints) {
  struct Case {
    const char* name;
    int zoom;
    model::HexRef from, to;  // from centre to centre
    size_t atLeast;          // small hexes painted
  };
  const Case cases[] = {
      {"horizontal", 4, {1, 2, 23}, {3, 2, 30}, 12},
      {"vertical", 4, {1, 1, 7}, {1, 3, 46}, 20},
      {"diagonal", 4, {1, 1, 1}, {4, 3, 48}, 20},
      {"diagonal backwards", 4, {4, 3, 48}, {1, 1, 1}, 20},
      {"horizontal", 2, {1, 3, 16}, {7, 3, 22}, 30},
      {"vertical", 2, {2, 1, 7}, {2, 5, 46}, 30},
      {"diagonal", 2, {7, 1, 4}, {1, 4, 44}, 30},
      {"steep, few steps", 3, {2, 1, 20}, {2, 3, 44}, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " at zoom step " << c.zoom);
    EditorSession s(BusyWorld());
    if (c.zoom != 4) s.Zoom(c.zoom);
    const geometry::Point from = s.Centre(c.from), to = s.Centre(c.to);
    s.SelectTerrain(Gebirge);
    s.Type("L");
    s.Drag(from, to);
    s.Save();
    std::vector<model::HexRef> hexes;
    const model::World expected = Painted(s, from, to, Gebirge, hexes);
    ExpectSameWorld(expected, s.Finish());

    EXPECT_GE(hexes.size(), c.atLeast);
    std::vector<model::HexRef> unique = hexes;
    std::sort(unique.begin(), unique.end(), [](const model::HexRef& a, const model::HexRef& b) {
      return std::tie(a.GX, a.GY, a.GH) < std::tie(b.GX, b.GY, b.GH);
    });
    EXPECT_EQ(std::unique(unique.begin(), unique.end()), unique.end()) << "each hex once";
  }
}

TEST(LineTool, AReleaseOutsideTheWindowIsMovedToItsEdge) {
  // At zoom step 0 the small hexes of the first column reach the window's
  // left edge, so the moved end point lies on one.
  EditorSession s(BusyWorld());
  s.Zoom(0);
  const geometry::Point from{200, 40}, to{0, 40};
  s.SelectTerrain(Gebirge);
  s.Type("L");
  s.Drag(from, to);
  s.Save();
  std::vector<model::HexRef> hexes;
  const model::World expected = Painted(s, from, to, Gebirge, hexes);
  ExpectSameWorld(expected, s.Finish());
  ASSERT_FALSE(hexes.empty());
  EXPECT_EQ(hexes.front(), (model::HexRef{1, 1, 23}));
  EXPECT_GE(hexes.size(), 25u);
}

TEST(LineTool, PaintsNothingWithoutAVisibleSmallHexAtBothEnds) {
  const geometry::Point cases[][2] = {
      {{200, 200}, {200, 200}},  // press and release on one point
      {{200, 200}, {639, 479}},  // released beyond the window's corner
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c[1].X << "," << c[1].Y);
    const model::World start = BusyWorld();
    EditorSession s(start);
    s.SelectTerrain(Gebirge);
    s.Type("L");
    s.Drag(c[0], c[1]);
    s.Save();
    ExpectSameWorld(start, s.Finish());
  }
}

TEST(LineTool, APressOnAGreatHexCutOffByTheWindowEndsItAndItsReleaseIsAClick) {
  const model::World start = BusyWorld();
  EditorSession s(start);
  // Column 5 reaches into the window but fails the window test.
  const geometry::Point press{445, 215}, release{200, 150};
  ASSERT_TRUE(modes::ProbeHex(start, s.View(), press.X, press.Y));
  ASSERT_FALSE(modes::HitTestUnwrapped(start, s.View(), press.X, press.Y));
  s.SelectTerrain(Gebirge);
  s.Type("L");
  s.PressHoldRelease(press, release);
  s.Save();
  model::World expected = start;
  rules::PaintTerrain(
      expected, modes::WrappedHex(start, modes::HitTest(start, s.View(), release.X, release.Y)),
      Gebirge);
  ExpectSameWorld(expected, s.Finish());
}

TEST(LineTool, AShortDragInsideOneSmallHexPaintsIt) {
  const model::World start = BusyWorld();
  EditorSession s(start);
  const model::HexRef hex{2, 2, 20};
  const geometry::Point c = s.Centre(hex);
  s.SelectTerrain(Gebirge);
  s.Type("L");
  s.Drag(c, {c.X + 2, c.Y + 1});
  s.Save();
  model::World expected = start;
  rules::PaintTerrain(expected, hex, Gebirge);
  ExpectSameWorld(expected, s.Finish());
}

TEST(LineTool, APressOnThePanelStartsNothingAndItsReleaseIsAClick) {
  const model::World start = BusyWorld();
  EditorSession s(start);
  const model::HexRef hex{3, 1, 7};
  s.SelectTerrain(Tiefland);
  s.Type("L");
  // The press ends the tool, the release steps to "Tieflandwald".
  s.PressHoldRelease({DownArrowX, DownArrowY}, {DownArrowX, DownArrowY});
  s.ClickHex(hex);
  s.Save();
  model::World expected = start;
  rules::PaintTerrain(expected, hex, 0x23);
  ExpectSameWorld(expected, s.Finish());
}

TEST(LineTool, TheRubberBandLeavesNoTrace) {
  EditorSession s(BusyWorld());
  s.SelectTerrain(Gebirge);
  s.TakeScreenshot("before.png");
  s.Type("L");
  // Over the map and the panel, released where the clamped end point finds
  // no visible small hex: nothing is painted and the band is erased; the
  // tool's button is as before, and only the coordinate line says why.
  s.Add("move 100 380");
  s.Add("press");
  for (geometry::Point p : {geometry::Point{300, 200}, {600, 100}, {639, 479}, {5, 5}, {639, 479}})
    s.Add("move " + std::to_string(p.X) + " " + std::to_string(p.Y));
  s.Add("release");
  s.TakeScreenshot("after.png");
  ExpectSameWorld(s.World(), s.Finish());
  const Screenshot before = s.Shot("before.png"), after = s.Shot("after.png");
  ASSERT_EQ(before.Width, 640);
  EXPECT_EQ(screens::FirstDifference(before, after, 0, 0, 639, 69), "");
  EXPECT_EQ(screens::FirstDifference(before, after, 0, 70, 479, 95), "");
  EXPECT_EQ(screens::FirstDifference(before, after, 0, 96, 639, 479), "");
}

TEST(LineTool, TheRubberBandStaysOnTheScreenWhileTheButtonIsHeld) {
  // A window shows the screen as it stands at any question the program
  // asks, so the band must not be erased while the pointer is read.
  EditorSession s(BusyWorld());
  const geometry::Point from = s.Centre({1, 2, 23}), to = s.Centre({3, 3, 30});
  s.SelectTerrain(Gebirge);
  s.Type("L");
  s.TakeScreenshot("before.png");
  s.Add("move " + std::to_string(from.X) + " " + std::to_string(from.Y));
  s.Add("press");
  for (int i = 0; i < 3; ++i) s.Add("move " + std::to_string(to.X) + " " + std::to_string(to.Y));
  s.TakeScreenshot("held.png");
  s.Add("move " + std::to_string(to.X) + " " + std::to_string(to.Y));
  s.Add("release");
  s.FinishUnsaved();
  const Screenshot before = s.Shot("before.png"), held = s.Shot("held.png");
  ASSERT_EQ(held.Width, 640);
  for (const geometry::Point& p : modes::BandPixels(from.X, from.Y, to.X, to.Y))
    ASSERT_EQ(held.At(p.X, p.Y), 15 - before.At(p.X, p.Y)) << p.X << "," << p.Y;
}

}  // namespace
}  // namespace editor_e2e
