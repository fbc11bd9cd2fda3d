// The political map: every small hex in its owner's colour, unowned land
// and sea muted, letters and places in the ink that reads on them, the
// great-hex outlines apart from the small hexes', and a legend of the
// empires given.
#include "render/political_picture.h"

#include <gtest/gtest.h>

#include <set>

#include "geometry/hex_layout.h"
#include "graph/graph.h"
#include "model/terrain_catalogue.h"
#include "render/political_palette.h"
#include "render/political_vectors.h"
#include "support/map_fixture.h"

namespace {

constexpr int H = 27;  // zoom step 6: room above each letter for a pixel of the fill

geometry::Point Centre(const model::World& w, int gx, int gy, int n) {
  const geometry::Point g = geometry::GreatHexCentre(w, H, 1, 1, gx, gy);
  const geometry::Point o = geometry::SmallHexOffset(H, n);
  return {g.X + o.X, g.Y + o.Y};
}

// Great hex 1/1 lowland with owners A (1..10), B (11..20), Ebony E (21),
// Yellow Y (22), unowned else, roads, rivers and walls everywhere; great
// hex 2/1 sea.
model::World Fixture() {
  model::World w = fixture::BlankWorld(2, 1);
  for (int n = 1; n <= model::SmallHexes; ++n) {
    model::HexFeld& h = model::Cell(w, 1, 1, n);
    h.Terrain = 0x22;
    h.Strassen = h.Fluesse = h.Waelle = 0x3F;
    h.Besitzer = n <= 10 ? 'A' : n <= 20 ? 'B' : n == 21 ? 'E' : n == 22 ? 'Y' : ' ';
  }
  return w;
}

TEST(PoliticalPicture, EverySmallHexIsFilledInItsOwnersColour) {
  graph::LoadFonts("");
  const model::World w = Fixture();
  const platform::Surface p = render::PoliticalPicture(w, H, {});
  for (int gx = 1; gx <= 2; ++gx)
    for (int n = 1; n <= model::SmallHexes; ++n) {
      const geometry::Point c = Centre(w, gx, 1, n);
      const char owner = model::Cell(w, gx, 1, n).Besitzer;
      const int expected = gx == 2 ? int{render::PoliticalSea}
                                   : render::EmpireColour(owner).value_or(render::UnownedLand);
      // Above the letter, below the top vertex.
      EXPECT_EQ(p.At(c.X, c.Y - 9), expected) << gx << "/1:" << n;
      EXPECT_EQ(p.At(c.X - 7, c.Y + 5), expected) << gx << "/1:" << n;
    }
}

TEST(PoliticalPicture, LettersTakeTheInkThatReadsOnTheirColour) {
  graph::LoadFonts("");
  const model::World w = Fixture();
  const platform::Surface p = render::PoliticalPicture(w, H, {});
  auto inks = [&](int n) {
    std::set<int> seen;
    const geometry::Point c = Centre(w, 1, 1, n);
    for (int dy = -5; dy <= 5; ++dy)
      for (int dx = -5; dx <= 5; ++dx) seen.insert(p.At(c.X + dx, c.Y + dy));
    return seen;
  };
  EXPECT_EQ(inks(21), (std::set<int>{render::EmpireColour('E').value(), render::LightInk}));
  EXPECT_EQ(inks(22), (std::set<int>{render::EmpireColour('Y').value(), render::DarkInk}));
  EXPECT_EQ(inks(1), (std::set<int>{render::EmpireColour('A').value(), render::DarkInk}));
}

TEST(PoliticalPicture, OnlyItsOwnColoursAreLeftOnTheMap) {
  graph::LoadFonts("");
  model::World w = Fixture();
  model::Ort& castle = w.Orte[1];
  castle = {model::Burg, 'B', "Burg", 1, 1, 15};
  model::Cell(w, 1, 1, 15).Orte = model::OrteWord(1, 3);
  const platform::Surface p = render::PoliticalPicture(w, H, {});
  std::set<int> values(p.Pixels.begin(), p.Pixels.end());
  const std::set<int> expected{0,
                               render::EmpireColour('A').value(),
                               render::EmpireColour('B').value(),
                               render::EmpireColour('E').value(),
                               render::EmpireColour('Y').value(),
                               render::UnownedLand,
                               render::PoliticalSea,
                               render::DarkInk,
                               render::LightInk,
                               render::GreatHexLine,
                               render::SmallHexLine};
  EXPECT_EQ(values, expected);
  // The great hexes' left vertices lie on their outline.
  for (int gx = 1; gx <= 2; ++gx) {
    const geometry::Point g = geometry::GreatHexCentre(w, H, 1, 1, gx, 1);
    EXPECT_EQ(p.At(g.X - geometry::GreatMetrics(H).HS5, g.Y), render::GreatHexLine) << gx;
  }
}

TEST(PoliticalPicture, TheLegendShowsEachEmpireGivenInItsColour) {
  graph::LoadFonts("");
  const model::World w = Fixture();
  const platform::Surface bare = render::PoliticalPicture(w, H, {});
  const render::EmpireHoldings legend[] = {{'A', 10, 0}, {'Q', 0, 2}};
  const platform::Surface p = render::PoliticalPicture(w, H, legend);
  ASSERT_EQ(p.Width, bare.Width);
  ASSERT_GT(p.Height, bare.Height);
  std::set<int> below;
  for (int y = bare.Height; y < p.Height; ++y)
    for (int x = 0; x < p.Width; ++x) below.insert(p.At(x, y));
  EXPECT_TRUE(below.contains(render::EmpireColour('A').value()));
  EXPECT_TRUE(below.contains(render::EmpireColour('Q').value()));
  EXPECT_FALSE(below.contains(render::EmpireColour('B').value()));
  EXPECT_TRUE(below.contains(render::LegendText));
}

}  // namespace

namespace {

// The fills and strokes of every shape the map viewer draws for small hex
// n of great hex 1/1.
std::set<int> ViewerColours(const render::MapVectors& m, int n) {
  std::set<int> colours;
  for (std::size_t c = 0; c < m.Cells.size(); ++c) {
    if (m.Cells[c].GX != 1 || m.Cells[c].GY != 1) continue;
    for (int part : m.Looks[m.Hexes[c * model::SmallHexes + n - 1]])
      for (const render::VectorShape& s : m.Parts[part])
        for (int colour : {s.Fill, s.Stroke})
          if (colour != render::NoColour) colours.insert(colour);
  }
  return colours;
}

TEST(PoliticalMapVectors, EachSmallHexInTheColoursThePicturePaints) {
  graph::LoadFonts("");
  const model::World w = Fixture();
  const render::MapVectors m = render::PoliticalMapVectors(w, H);
  const int a = render::EmpireColour('A').value(), e = render::EmpireColour('E').value();
  EXPECT_EQ(ViewerColours(m, 1), (std::set<int>{a, render::DarkInk, render::SmallHexLine}));
  EXPECT_EQ(ViewerColours(m, 21), (std::set<int>{e, render::LightInk, render::SmallHexLine}));
  // The blank letter of unowned land has an empty path in the ink.
  EXPECT_EQ(ViewerColours(m, 30),
            (std::set<int>{render::UnownedLand, render::DarkInk, render::SmallHexLine}));
  EXPECT_EQ(render::PoliticalColourTexts()[render::EmpireColour('R').value()], "#ff0010");
  EXPECT_EQ(render::PoliticalColourTexts()[render::PoliticalSea], "#484854");
}

}  // namespace
