// The marks of remembered and shared small hexes hide nothing the small
// hex shows: every pixel that its place, mine or owner letter sets keeps
// its colour under each mark, at every zoom size from the picture's own
// (step 3) up; below it the letter fills the small hex.

#include "render/age_marks.h"

#include <gtest/gtest.h>

#include <string>

#include "drawing_fixture.h"
#include "geometry/hex_layout.h"
#include "graph/graph.h"
#include "model/terrain_catalogue.h"
#include "model/world.h"
#include "render/small_hex.h"

namespace {

using render::AgeMark;
using render_test::Pixel;

class AgeMarks : public render_test::DrawingTest {};

constexpr int X = 320, Y = 240;

// The small hex's pixels in a box around its centre, as drawn.
std::vector<int> Drawn(const model::World& w, int h, const model::HexFeld& f, AgeMark mark) {
  graph::ClearDevice();
  graph::SetLineStyle(graph::SolidLn, 0, graph::NormWidth);
  graph::SetTextJustify(graph::CenterText, graph::CenterText);
  render::DrawSmallHex(w, h, X, Y, f, {.Reichskennungen = true});
  render::DrawAgeMark(h, X, Y, mark);
  std::vector<int> pixels;
  for (int y = Y - h; y <= Y + h; ++y)
    for (int x = X - h; x <= X + h; ++x) pixels.push_back(Pixel(x, y));
  return pixels;
}

TEST_F(AgeMarks, LeaveEverySymbolAndLetterAsItWas) {
  model::World w;
  w.Orte[1] = {model::Festungstadt, 'A', "Burgtor", 1, 1, 1};
  const model::HexFeld cases[] = {
      {0x22, model::OrteWord(1, 2), 0, 0, 0, 'A'},  // place, mine and letter
      {0x44, model::OrteWord(1, 5), 0, 0, 0, 'Q'},  // on rings
      {0x22, model::OrteWord(1, 1), 0, 0, 0, 'W'},  // wide letters
      {0x62, model::OrteWord(1, 3), 0, 0, 0, 'M'},
  };
  for (int h : geometry::HexSize) {
    if (h < geometry::HexSize[2]) continue;
    for (const model::HexFeld& f : cases) {
      const std::vector<int> bare = Drawn(w, h, {f.Terrain, 0, 0, 0, 0, ' '}, AgeMark::None);
      const std::vector<int> shown = Drawn(w, h, f, AgeMark::None);
      for (AgeMark mark : {AgeMark::Recent, AgeMark::Old, AgeMark::Ally}) {
        const std::vector<int> marked = Drawn(w, h, f, mark);
        int hidden = 0, changed = 0;
        for (std::size_t i = 0; i < shown.size(); ++i) {
          changed += marked[i] != shown[i];
          hidden += shown[i] != bare[i] && marked[i] != shown[i];
        }
        EXPECT_GT(changed, 0) << "size " << h << ": mark " << int(mark) << " shows";
        EXPECT_EQ(hidden, 0) << "size " << h << ", terrain " << int(f.Terrain) << ", letter "
                             << f.Besitzer << ": mark " << int(mark) << " hides " << hidden
                             << " pixels";
      }
    }
  }
}

}  // namespace
