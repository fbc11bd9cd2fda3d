// The vector drawings: which parts a small hex is drawn from, and SVG text
// whose references all resolve and whose caption is escaped as the page's
// texts are.

#include "render/svg_picture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "geometry/picture_frame.h"
#include "model/terrain_catalogue.h"
#include "render/hex_vectors.h"
#include "support/map_fixture.h"

namespace {

using Parts = std::vector<std::string>;

TEST(HexVectors, ASmallHexIsDrawnFromItsParts) {
  model::World w;
  // Only place 7 is filled in, which tells a place's number from its kind: the symbol p6 comes
  // from the kind Ruine, while number 8 finds an empty entry and gives no part.
  w.Orte[7] = {model::Ruine, 'B', "Alte Mauer", 1, 1, 1};
  struct Case {
    model::HexFeld Feld;
    bool Letters;
    // Compared as a whole, so the order counts too: terrain, symbol, mine, rivers, walls, roads,
    // and the owner's letter last.
    Parts Expected;
  };
  // The number in a part's name is the value drawn: terrain 0x22 gives t34 and owner 'A' gives
  // o65, its character code. For sides it is the bit: 0b000101 gives w0 and w2, 0b100000 gives s5.
  // The waste mark adds x and leaves the terrain number at 34.
  const Case cases[] = {
      {{0x22, 0, 0, 0, 0, ' '}, false, {"t34"}},
      {{0x22, 0, 0, 0, 0, 'A'}, true, {"t34", "o65"}},
      {{0x22 | model::WasteMark, 0, 0, 0, 0, ' '}, false, {"t34", "x"}},
      // Hatched: nothing of its contents shows.
      {{model::Unexplored, model::OrteWord(7, 2), 1, 1, 1, model::HiddenMark}, true, {"t160", "h"}},
      {{0x44, model::OrteWord(7, 2), 0b000101, 0b100000, 0b000010, 'B'},
       true,
       {"t68", "p6", "m2", "r1", "w0", "w2", "s5", "o66"}},
      // A number of no place shows no symbol.
      {{0x22, model::OrteWord(8, 0), 0, 0, 0, ' '}, false, {"t34"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(render::SmallHexParts(w, c.Feld, {.Reichskennungen = c.Letters}), c.Expected);
}

TEST(HexVectors, EveryPartHasShapesAndNoOtherNameHas) {
  for (const std::string part : {"t34", "t68", "t160", "x", "h", "p1", "p2", "p3", "p4", "p5", "p6",
                                 "m1", "m6", "r0", "r5", "w3", "s4", "o65"})
    EXPECT_FALSE(render::PartShapes(part, 12).empty()) << part;
  // Side 6, place kind 7 and terrain 256 are each one past the end, and mine 0 stands for no mine.
  // A missing number, a sign or trailing text, as in r1x, makes a name invalid as well.
  for (const std::string part :
       {"", "q", "t", "t99999", "t256", "r6", "m0", "m8", "p7", "s-1", "r1x"})
    EXPECT_TRUE(render::PartShapes(part, 12).empty()) << part;
}

// The quoted values after each lead ("href=\"#", "id=\"").
std::set<std::string> Matches(const std::string& text, const std::string& lead) {
  // A set drops repeats, so it shows which ids exist but not whether one is defined twice; the
  // caller has to count occurrences for that.
  std::set<std::string> found;
  for (std::size_t at = text.find(lead); at != std::string::npos; at = text.find(lead, at + 1)) {
    const std::size_t start = at + lead.size();
    found.insert(text.substr(start, text.find('"', start) - start));
  }
  return found;
}

TEST(SvgPicture, DefinesWhatItUsesOnceAndEscapesItsCaption) {
  model::World w = fixture::BlankWorld(4, 2, 0x22);
  // This cell and the next make the drawing use an owner's letter and the hatching, so that those
  // references are checked too.
  model::Cell(w, 2, 1, 5).Besitzer = 'A';
  model::Cell(w, 3, 2, 9) = {model::Unexplored, 0, 0, 0, 0, model::HiddenMark};
  // Byte 0x81 is ü in code page 437 and has to come out as the UTF-8 pair C3 BC.
  const std::string svg = render::ReportSvg(w, geometry::WholeWorldFrame(w), 12,
                                            {.Reichskennungen = true}, "Reich <A> & \"B\" \x81");
  EXPECT_NE(svg.find("<title>Reich &lt;A&gt; &amp; &quot;B&quot; \xC3\xBC</title>"),
            std::string::npos);
  EXPECT_EQ(svg.find("<A>"), std::string::npos);
  const std::set<std::string> used = Matches(svg, "href=\"#");
  const std::set<std::string> defined = Matches(svg, " id=\"");
  for (const std::string& id : used) EXPECT_TRUE(defined.count(id)) << id;
  std::size_t ids = 0;
  for (std::size_t at = svg.find(" id=\""); at != std::string::npos;
       at = svg.find(" id=\"", at + 1))
    ++ids;
  EXPECT_EQ(ids, defined.size()) << "an id defined twice";
  // The whole world: one use per small hex.
  const std::string world = render::WorldSvg(w, 12, true);
  std::size_t hexes = 0;
  for (std::size_t at = world.find("<use href=\"#k"); at != std::string::npos;
       at = world.find("<use href=\"#k", at + 1))
    ++hexes;
  EXPECT_EQ(hexes, 4u * 2 * model::SmallHexes);
}

TEST(SvgPicture, DrawsTheMarksOfRememberedAndSharedSmallHexes) {
  model::World w = fixture::BlankWorld(4, 2, 0x22);
  std::vector<model::AgeMark> marks(4u * 2 * model::SmallHexes, model::AgeMark::None);
  const geometry::PictureFrame f = geometry::WholeWorldFrame(w);
  auto count = [](const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
      ++n;
    return n;
  };
  // Drawn with every mark at None as a baseline, because the colours counted below also occur
  // outside the marks. The counts are unsigned: fewer matches after marking would wrap to a huge
  // difference and fail as well.
  const std::string bare = render::ReportSvg(w, f, 12, {}, "Reich A", marks);
  marks[3] = model::AgeMark::Ally;
  marks[60] = model::AgeMark::Ally;
  marks[7] = model::AgeMark::Old;
  const std::string marked = render::ReportSvg(w, f, 12, {}, "Reich A", marks);
  // The ally's frame in light magenta, once per shared small hex beyond the
  // legend's sample; the old one's two dots in black.
  EXPECT_EQ(count(marked, "stroke=\"#ff55ff\"") - count(bare, "stroke=\"#ff55ff\""), 2u);
  EXPECT_EQ(count(marked, "fill=\"#000000\"") - count(bare, "fill=\"#000000\""), 2u);
}

}  // namespace
