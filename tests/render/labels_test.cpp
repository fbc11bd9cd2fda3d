/*
 * Checks with small tables of cases how numbers are padded into text and which points a rectangle
 * contains.
 */
#include "render/labels.h"

#include <gtest/gtest.h>

#include "render/screen_areas.h"

namespace {

TEST(Strng, RightAlignsToTheWidth) {
  struct Case {
    double X;
    int W, D;
    const char* Text;
  };
  for (const Case& c : {Case{5, 1, 0, "5"}, Case{5, 3, 0, "  5"}, Case{1000, 3, 0, "1000"},
                        Case{7, 2, 0, " 7"}, Case{123, 2, 0, "123"}, Case{0, 0, 0, "0"},
                        Case{-4, 3, 0, " -4"}, Case{2.5, 6, 2, "  2.50"}}) {
    // The width is a minimum: 1000 in width 3 keeps its four digits, while -4 gets one blank since
    // the sign counts.
    EXPECT_EQ(render::Strng(c.X, c.W, c.D), c.Text) << c.X << " " << c.W << " " << c.D;
  }
}

TEST(CheckMArea, BordersBelongToTheRectangle) {
  struct Case {
    int X, Y;
    bool Inside;
  };
  // The rectangle (585, 405)-(635, 435).
  for (const Case& c : {Case{585, 405, true}, Case{635, 435, true}, Case{585, 435, true},
                        Case{635, 405, true}, Case{610, 420, true}, Case{584, 420, false},
                        Case{636, 420, false}, Case{610, 404, false}, Case{610, 436, false}}) {
    // Each miss lies one pixel beyond one border with the other coordinate inside, which tests the
    // four borders separately.
    EXPECT_EQ(render::CheckMArea(c.X, c.Y, 585, 405, 635, 435), c.Inside) << c.X << "," << c.Y;
  }
}

}  // namespace
