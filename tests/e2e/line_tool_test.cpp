// The line tool through the real program: lines dragged in the editor and
// checked in the saved map against the small hexes under their samples.

#include "modes/line_tool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "e2e/editor_session.h"

namespace editor_e2e {
namespace {

constexpr uint8_t Tiefland = 0x22, Gebirge = 0x88;

// Lowland with walls, roads and rivers on every side, a mine on every small
// hex and a place on every third one, so that every trace of painting shows.
model::World BusyWorld() {
  model::World w = LandWorld(8, 6, Tiefland);
  int n = 0, place = 0;
  for (int gx = 1; gx <= 8; ++gx)
    for (int gy = 1; gy <= 6; ++gy)
      for (int gh = 1; gh <= 48; ++gh, ++n) {
        model::HexFeld& cell = model::Cell(w, gx, gy, gh);
        cell.Waelle = cell.Strassen = cell.Fluesse = 0x3F;
        cell.Besitzer = 'F';
        cell.Orte = static_cast<uint16_t>((n % 6 + 1) * 8192);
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
                     std::vector<HexRef>& hexes) {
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
    modes::PaintTerrain(w, hexes.back(), code);
  }
  return w;
}

TEST(LineTool, PaintsTheSmallHexesUnderItsSamplePoints) {
  struct Case {
    const char* name;
    int zoom;
    geometry::Point from, to;
    size_t atLeast;  // small hexes painted
  };
  const Case cases[] = {
      {"horizontal", 4, {40, 200}, {420, 200}, 15},
      {"vertical", 4, {200, 30}, {200, 440}, 20},
      {"diagonal", 4, {40, 40}, {420, 400}, 20},
      {"diagonal backwards", 4, {420, 400}, {40, 40}, 20},
      {"horizontal", 2, {30, 250}, {450, 250}, 30},
      {"vertical", 2, {300, 450}, {300, 20}, 30},
      {"diagonal", 2, {440, 60}, {30, 300}, 30},
      {"released left of the window", 0, {200, 40}, {0, 40}, 25},
      {"steep, few steps", 3, {100, 100}, {120, 330}, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " at zoom step " << c.zoom);
    EditorSession s(BusyWorld());
    if (c.zoom != 4) s.Zoom(c.zoom);
    ASSERT_TRUE(modes::HitTestUnwrapped(s.World(), s.View(), c.from.X, c.from.Y));
    s.SelectTerrain(Gebirge);
    s.Type("L");
    s.Drag(c.from, c.to);
    s.Save();
    std::vector<HexRef> hexes;
    const model::World expected = Painted(s, c.from, c.to, Gebirge, hexes);
    ExpectSameWorld(expected, s.Finish());

    EXPECT_GE(hexes.size(), c.atLeast);
    const modes::HexHit under = modes::HitTest(s.World(), s.View(), c.from.X, c.from.Y);
    EXPECT_TRUE(std::find(hexes.begin(), hexes.end(), modes::WrappedHex(s.World(), under)) !=
                hexes.end())
        << "the small hex under the press is painted";
    std::vector<HexRef> unique = hexes;
    std::sort(unique.begin(), unique.end(), [](const HexRef& a, const HexRef& b) {
      return std::tie(a.GX, a.GY, a.GH) < std::tie(b.GX, b.GY, b.GH);
    });
    EXPECT_EQ(std::unique(unique.begin(), unique.end()), unique.end()) << "each hex once";
  }
}

TEST(LineTool, PaintsNothingWithoutAVisibleSmallHexAtBothEnds) {
  struct Case {
    const char* name;
    geometry::Point from, to;
    bool cutOff;  // the press is on a great hex that fails the window test
  };
  const Case cases[] = {
      {"press and release on one point", {200, 200}, {200, 200}, false},
      {"released beyond the window's corner", {200, 200}, {639, 479}, false},
      // Column 5 reaches into the window but fails the window test.
      {"pressed on a great hex cut off by the window", {445, 215}, {200, 150}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const model::World start = BusyWorld();
    EditorSession s(start);
    ASSERT_EQ(!modes::HitTestUnwrapped(start, s.View(), c.from.X, c.from.Y), c.cutOff);
    ASSERT_TRUE(modes::ProbeHex(start, s.View(), c.from.X, c.from.Y));
    s.SelectTerrain(Gebirge);
    s.Type("L");
    s.Drag(c.from, c.to);
    s.Save();
    model::World expected = start;
    // A press off the visible hexes ends the tool; its release is a click,
    // which on the map finds no visible hex either.
    ExpectSameWorld(expected, s.Finish());
  }
}

TEST(LineTool, AShortDragInsideOneSmallHexPaintsIt) {
  const model::World start = BusyWorld();
  EditorSession s(start);
  const HexRef hex{2, 2, 20};
  const geometry::Point c = s.Centre(hex);
  s.SelectTerrain(Gebirge);
  s.Type("L");
  s.Drag(c, {c.X + 2, c.Y + 1});
  s.Save();
  model::World expected = start;
  modes::PaintTerrain(expected, hex, Gebirge);
  ExpectSameWorld(expected, s.Finish());
}

TEST(LineTool, APressOnThePanelStartsNothingAndItsReleaseIsAClick) {
  const model::World start = BusyWorld();
  EditorSession s(start);
  const HexRef hex{3, 1, 7};
  s.SelectTerrain(Tiefland);
  s.Type("L");
  s.ArrowDown();  // the press ends the tool, the release steps to "Tieflandwald"
  s.ClickHex(hex);
  s.Save();
  model::World expected = start;
  modes::PaintTerrain(expected, hex, 0x23);
  ExpectSameWorld(expected, s.Finish());
}

TEST(LineTool, TheRubberBandLeavesNoTrace) {
  EditorSession s(BusyWorld());
  s.SelectTerrain(Gebirge);
  s.Type("L");
  s.TakeScreenshot("before.png");
  // Over the map and the panel, released where the clamped end point finds
  // no visible small hex: nothing is painted and the band is erased.
  s.Add("move 100 380");
  s.Add("press");
  for (geometry::Point p : {geometry::Point{300, 200}, {600, 100}, {639, 479}, {5, 5}, {639, 479}})
    s.Add("move " + std::to_string(p.X) + " " + std::to_string(p.Y));
  s.Add("release");
  s.TakeScreenshot("after.png");
  ExpectSameWorld(s.World(), s.Finish());
  const Screenshot before = s.Shot("before.png"), after = s.Shot("after.png");
  ASSERT_EQ(before.Width, 640);
  EXPECT_TRUE(before == after);
}

}  // namespace
}  // namespace editor_e2e
