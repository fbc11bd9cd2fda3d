// The fill tool through the real program: areas flooded in the editor and
// checked field by field in the saved map.

#include <gtest/gtest.h>

#include "e2e/editor_session.h"
#include "geometry/hex_neighbours.h"
#include "rules/flood.h"

namespace editor_e2e {
namespace {

constexpr uint8_t Wasser = 0x00, Tiefland = 0x22, Hochland = 0x42, Gebirge = 0x88;
constexpr uint8_t Marked = Tiefland | model::WasteMark;

uint8_t Bit(int side) {
  return static_cast<uint8_t>(1 << side);
}

void ForEachHex(const model::World& w, auto&& f) {
  for (int gx = 1; gx <= w.MapXSize; ++gx)
    for (int gy = 1; gy <= w.MapYSize; ++gy)
      for (int gh = 1; gh <= 48; ++gh) f(model::HexRef{uint8_t(gx), uint8_t(gy), uint8_t(gh)});
}

// Starts the fill with its key or its button, presses on `pressed` and saves.
model::World FillAndSave(EditorSession& s, const model::HexRef& pressed, uint8_t code,
                         bool button = false) {
  s.SelectTerrain(code);
  if (button) {
    s.Click({FillX, FillY});
  } else {
    s.Type("F");
  }
  s.ClickHex(pressed);
  s.Save();
  return s.Finish();
}

// What the editor leaves: the flood, then the release taken as a click.
model::World Flooded(const model::World& start, const model::HexRef& pressed, uint8_t code) {
  model::World w = start;
  rules::FloodTerrain(w, pressed, code);
  rules::PaintTerrain(w, pressed, code);
  return w;
}

TEST(FillTool, ASeaAcrossTheWorldsEdgesBecomesLandUpToTheWasteLandMark) {
  // Marked land in columns 3 and 4 splits the sea; its two halves meet only
  // across the left and right edges.  A marked ring encloses a lake.
  model::World start = fixture::BlankWorld(8, 6);
  ForEachHex(start, [&](const model::HexRef& h) {
    if (h.GX == 3 || h.GX == 4) At(start, h).Terrain = Marked;
  });
  const model::HexRef lake{7, 5, 26};
  for (int dir = 0; dir < 6; ++dir) At(start, rules::Neighbour(start, lake, dir)).Terrain = Marked;

  EditorSession s(start);
  const model::HexRef pressed{1, 2, 20};
  const model::World saved = FillAndSave(s, pressed, Hochland);
  ExpectSameWorld(Flooded(start, pressed, Hochland), saved);
  ForEachHex(start, [&](const model::HexRef& h) {
    const uint8_t before = model::Cell(start, h.GX, h.GY, h.GH).Terrain;
    const uint8_t after = model::Cell(saved, h.GX, h.GY, h.GH).Terrain;
    ASSERT_EQ(after, before == Wasser && !(h == lake) ? Hochland : before)
        << int(h.GX) << "/" << int(h.GY) << ":" << int(h.GH);
  });
}

TEST(FillTool, ASingleEnclosedHexIsTheWholeArea) {
  model::World start = fixture::BlankWorld(6, 4, Tiefland);
  ForEachHex(start, [&](const model::HexRef& h) {
    model::HexFeld& cell = At(start, h);
    cell.Waelle = cell.Strassen = cell.Fluesse = 0x3F;
  });
  const model::HexRef lake{2, 2, 26};
  At(start, lake).Terrain = Wasser;

  EditorSession s(start);
  const model::World saved = FillAndSave(s, lake, Gebirge, /*button=*/true);

  model::World expected = start;
  At(expected, lake) = {Gebirge, 0, 0, 0, 0, ' '};
  for (int dir = 0; dir < 6; ++dir) {
    model::HexFeld& n = At(expected, rules::Neighbour(start, lake, dir));
    n.Strassen &= static_cast<uint8_t>(~Bit(geometry::Opposite(dir)));
    n.Fluesse &= static_cast<uint8_t>(~Bit(geometry::Opposite(dir)));
  }
  ExpectSameWorld(expected, saved);
}

TEST(FillTool, PlacesInsideAreFreedAndRoadsLeadingOutAreCutOnBothSides) {
  // Great hexes (2, 2) and (3, 2) are a lowland of places and mines in a
  // highland; roads and rivers run over the whole world, walls stand outside.
  model::World start = fixture::BlankWorld(6, 4, Hochland);
  int place = 0;
  ForEachHex(start, [&](const model::HexRef& h) {
    model::HexFeld& cell = At(start, h);
    cell.Strassen = cell.Fluesse = 0x3F;
    cell.Besitzer = 'R';
    const bool inside = h.GY == 2 && (h.GX == 2 || h.GX == 3);
    if (!inside) {
      cell.Waelle = 0x3F;
      return;
    }
    cell.Terrain = Tiefland;
    cell.Orte = model::OrteWord(0, 3);
    if (h.GH % 4 == 0) {
      cell.Orte = static_cast<uint16_t>(cell.Orte + ++place);
      start.Orte[place] = {2, 'R', "Dorf", h.GX, h.GY, h.GH};
    }
  });
  start.Orte[900] = {1, 'R', "Fern", 5, 4, 1};  // outside, named by no hex here
  At(start, {5, 4, 1}).Orte = 900;

  EditorSession s(start);
  const model::World saved = FillAndSave(s, {3, 2, 20}, Wasser);
  ExpectSameWorld(Flooded(start, {3, 2, 20}, Wasser), saved);

  for (int n = 1; n <= place; ++n) EXPECT_EQ(saved.Orte[n], model::Ort{}) << n;
  EXPECT_EQ(saved.Orte[900], start.Orte[900]);
  ForEachHex(saved, [&](const model::HexRef& h) {
    const model::HexFeld& cell = model::Cell(saved, h.GX, h.GY, h.GH);
    if (cell.Terrain == Wasser) {
      EXPECT_EQ(cell, (model::HexFeld{Wasser, 0, 0, 0, 0, ' '}));
      return;
    }
    EXPECT_EQ(cell.Waelle, 0x3F);
    for (int dir = 0; dir < 6; ++dir) {
      const model::HexRef n = rules::Neighbour(saved, h, dir);
      const bool towardsArea = model::Cell(saved, n.GX, n.GY, n.GH).Terrain == Wasser;
      EXPECT_EQ((cell.Strassen >> dir) & 1, towardsArea ? 0 : 1);
    }
  });
}

TEST(FillTool, FillsTheWholeLargestWorldInOneClick) {
  const model::World start = fixture::BlankWorld(42, 27);
  EditorSession s(start);
  const model::World saved = FillAndSave(s, {2, 2, 30}, Tiefland);
  ExpectSameWorld(fixture::BlankWorld(42, 27, Tiefland), saved);
}

TEST(FillTool, EndsWithoutAChangeOnTheChosenTerrainOrOffTheVisibleHexes) {
  struct Case {
    const char* name;
    geometry::Point press;
  };
  // The release is a click either way: on the map it paints the pressed hex.
  for (const Case& c :
       {Case{"pressed on the chosen terrain", {0, 0}}, Case{"pressed on the frame", {470, 300}}}) {
    SCOPED_TRACE(c.name);
    model::World start = fixture::BlankWorld(4, 4, Tiefland);
    ForEachHex(start, [&](const model::HexRef& h) { At(start, h).Strassen = 0x3F; });
    At(start, {2, 2, 20}).Orte = model::OrteWord(0, 2);
    EditorSession s(start);
    const model::HexRef pressed{2, 2, 20};
    s.SelectTerrain(Tiefland);
    s.Type("F");
    const geometry::Point at = c.press.X == 0 ? s.Centre(pressed) : c.press;
    s.PressHoldRelease(at, at);
    s.Save();
    model::World expected = start;
    if (c.press.X == 0) rules::PaintTerrain(expected, pressed, Tiefland);
    ExpectSameWorld(expected, s.Finish());
  }
}

}  // namespace
}  // namespace editor_e2e
