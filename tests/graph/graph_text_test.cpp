// Stroked text: justification, the sizes the screens need, the German
// letters, and replacement fonts.

#include "graph/graph_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "graph/graph.h"
#include "platform/cp437.h"
#include "platform/machine.h"
#include "platform/surface.h"
#include "support/scratch_dir.h"

namespace {

// Returns a reference to the live screen, so a caller that wants a snapshot must copy Pixels, as
// "const auto inside" does, and assigning to Pixels puts a saved picture back.
auto& Screen() {
  return platform::TheMachine().Graphics;
}

// The edges are inclusive and start inside out, so the first pixel sets all four. With no ink
// Count stays 0 and the edges keep their extreme values, which would satisfy a check like X1 >=
// left; tests that bound the edges can guard against that by checking Count.
struct Box {
  int X1 = INT_MAX, Y1 = INT_MAX, X2 = INT_MIN, Y2 = INT_MIN;
  int Count = 0;
};

// The smallest rectangle around every pixel of the colour.
Box InkOf(int color) {
  Box b;
  // Scans the whole 640 x 480 screen in absolute coordinates, whatever viewport is set, so boxes
  // from a clipped viewport are compared with screen positions.
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      if (Screen().At(x, y) == color) {
        b.X1 = std::min(b.X1, x), b.Y1 = std::min(b.Y1, y);
        b.X2 = std::max(b.X2, x), b.Y2 = std::max(b.Y2, y);
        ++b.Count;
      }
  return b;
}

// Clears the screen first, so the box holds this text alone. Colour, style and justification stay
// set afterwards, and some tests go on to use them. The viewport and line style are left as the
// caller set them, which the clipping and thick line checks depend on.
Box Draw(int font, int size, int h, int v, int x, int y, std::string_view text) {
  graph::ClearDevice();
  graph::SetColor(15);
  graph::SetTextStyle(font, graph::HorizDir, size);
  graph::SetTextJustify(h, v);
  graph::OutTextXY(x, y, text);
  return InkOf(15);
}

class GraphText : public ::testing::Test {
 protected:
  // Each test begins with a fresh InitGraph, so a viewport, line style or text style set by one
  // test does not carry over into the next.
  void SetUp() override { graph::InitGraph(graph::VGA, graph::VGAHi, ""); }
};

// Text holds the bytes as the fonts take them, one per letter, which is why samples with umlauts
// pass through _cp first.
struct Sample {
  int Font, Size;
  std::string Text;
};

std::vector<Sample> Samples() {
  // The samples cover what could leave the box: descenders and the underscore at the bottom, dots
  // over capitals at the top, and the smallest and largest sizes for rounding.
  return {{graph::SmallFont, 1, "A"},
          {graph::SmallFont, 5, "Festungshauptstadt"},
          {graph::SmallFont, 5, "gjpqy_"},
          {graph::SmallFont, 4, "ÄÖÜ äöü ß"_cp.str()},
          {graph::SmallFont, 10, "Wg"},
          {graph::TriplexFont, 1, "42/27:48"},
          {graph::TriplexFont, 1, "Exit"},
          {graph::TriplexFont, 3, "ÄÖÜß"_cp.str()},
          {0, 2, "Hello"}};
}

TEST_F(GraphText, InkStaysInTheTextsBoxForEveryJustification) {
  for (const Sample& s : Samples()) {
    SCOPED_TRACE(s.Text);
    // TextWidth and TextHeight measure in the current style, so the style has to be set before
    // they are called; Draw then sets the same one again.
    graph::SetTextStyle(s.Font, graph::HorizDir, s.Size);
    const int w = graph::TextWidth(s.Text), h = graph::TextHeight(s.Text);
    for (int hj : {graph::LeftText, graph::CenterText, graph::RightText}) {
      for (int vj : {graph::BottomText, graph::CenterText, graph::TopText}) {
        Box ink = Draw(s.Font, s.Size, hj, vj, 320, 240, s.Text);
        // The halves are cut to whole pixels: a centred text 51 wide has its left limit at 320 -
        // 25 = 295 and its right limit at 295 + 51 = 346. Left has no slack, so the drawing code
        // must round the same way.
        const int left = 320 - (hj == graph::LeftText ? 0 : hj == graph::CenterText ? w / 2 : w);
        const int top = 240 - (vj == graph::TopText ? 0 : vj == graph::CenterText ? h / 2 : h);
        // Without this a text that drew nothing would pass the four edge checks below.
        ASSERT_GT(ink.Count, 0);
        EXPECT_GE(ink.X1, left) << hj << vj;
        EXPECT_LE(ink.X2, left + w) << hj << vj;
        EXPECT_GE(ink.Y1, top) << hj << vj;
        EXPECT_LE(ink.Y2, top + h) << hj << vj;
      }
    }
  }
}

TEST_F(GraphText, CentredTextSitsOnThePointAndTopLeftTextStartsAtIt) {
  // Capitals with even sides centre on the point within a pixel.
  for (int size : {1, 3, 5}) {
    Box c = Draw(graph::SmallFont, size, graph::CenterText, graph::CenterText, 300, 200, "HOH");
    // X1 + X2 is twice the middle of the ink, so a difference of 2 means one pixel. Ink from 291
    // to 310 gives 601 - 600 = 1, half a pixel off.
    EXPECT_LE(std::abs(c.X1 + c.X2 - 600), 2) << size;
    EXPECT_LE(std::abs(c.Y1 + c.Y2 - 400), 2) << size;
  }
  // Only the gap after the point is limited here; that the ink does not begin before it is covered
  // by the box test, which has this same sample.
  Box t = Draw(graph::TriplexFont, 1, graph::LeftText, graph::TopText, 100, 100, "Exit");
  EXPECT_LE(t.X1 - 100, 2);
  EXPECT_LE(t.Y1 - 100, 3);
}

TEST_F(GraphText, TheScreensLabelsFitTheirBoxes) {
  graph::SetTextStyle(graph::SmallFont, graph::HorizDir, 5);
  EXPECT_LE(graph::TextWidth("Festungshauptstadt"), 140);
  EXPECT_GE(graph::TextHeight("_^"), 12);
  EXPECT_LE(graph::TextHeight("_^"), 16);
  // The viewer's place and mine lines, 20 pixels apart, inside their erased strip.
  Box place = Draw(graph::SmallFont, 5, graph::LeftText, graph::TopText, 480, 250,
                   "123 FHS Festungshauptstadt"_cp);
  // The next line is drawn from y = 270, so this one has to end above that row, descenders
  // included.
  EXPECT_GE(place.Y1, 240);
  EXPECT_LT(place.Y2, 270);
  Box mine = Draw(graph::SmallFont, 5, graph::LeftText, graph::TopText, 480, 270, "Mine : Kupfer");
  EXPECT_LE(mine.Y2, 320);
  // Its coordinate line inside the strip (480, 70)-(640, 95).
  Box line = Draw(graph::SmallFont, 5, graph::LeftText, graph::TopText, 480, 80, "42/27:48");
  EXPECT_LE(line.X2, 640);
  EXPECT_LE(line.Y2, 95);

  Box id =
      Draw(graph::SmallFont, 5, graph::CenterText, graph::CenterText, 540, 300, "Reichskennung");
  EXPECT_LT(id.X2, 605);

  Box coords = Draw(graph::TriplexFont, 1, graph::LeftText, graph::TopText, 480, 70, "42/27:48");
  EXPECT_LE(coords.X2 - 480, 159);
  EXPECT_LE(coords.Y2 - 70, 24);

  // Zoom bar digits inside their cells, clear of the thick dividers.
  for (int k = 1; k <= 8; ++k) {
    // Digit k is centred in a cell 18 pixels wide. For k = 1 the centre is 500 and the cell runs
    // from 491 to 509; keeping 2 pixels off each divider leaves 493 to 507.
    Box d = Draw(graph::TriplexFont, 1, graph::CenterText, graph::CenterText, 482 + 18 * k, 352,
                 std::string(1, static_cast<char>('0' + k)));
    EXPECT_GE(d.X1, 491 + 18 * (k - 1) + 2) << k;
    EXPECT_LE(d.X2, 491 + 18 * k - 2) << k;
    EXPECT_GE(d.Y1, 347) << k;
    EXPECT_LE(d.Y2, 363) << k;
  }

  // Button labels inside the thick outlines of their 50 x 30 buttons.
  for (const char* label : {"Exit", "Save", "Line", "Fill"}) {
    // The x limits lie 23 pixels either side of the centre at 610, two less than half the button's
    // width of 50.
    Box b = Draw(graph::TriplexFont, 1, graph::CenterText, graph::CenterText, 610, 417, label);
    EXPECT_GE(b.X1, 587) << label;
    EXPECT_LE(b.X2, 633) << label;
    EXPECT_GE(b.Y1, 407) << label;
    EXPECT_LE(b.Y2, 433) << label;
  }
}

// The inside of the outline of a small hex of size h at (x, y), found by
// filling it: colour 2 inside, 15 on the outline.
void SmallHexInside(int h, int hs1, int x, int y) {
  // All divisions cut to whole pixels. For h = 7 and hs1 = 6 this gives hs2 = 3, hs3 = 6, hs4 = 1
  // and hs5 = 3, so the outline runs from y - 3 to y + 4 and from x - 3 to x + 3.
  const int hs2 = hs1 / 2, hs3 = 3 * h / 4 + 1, hs4 = h / 4, hs5 = h / 2;
  const int top = y - hs5, upper = y - hs4, lower = y - hs5 + hs3, bottom = y - hs5 + h;
  // The right side is counted from the left one, not from the centre, so an odd width puts its
  // spare pixel on the right: hs1 = 17 gives x - 8 and x + 9.
  const int left = x - hs2, right = x - hs2 + hs1;
  graph::ClearDevice();
  graph::SetColor(15);
  graph::Line(x, top, left, upper);
  graph::Line(x, top, right, upper);
  graph::Line(left, upper, left, lower);
  graph::Line(right, upper, right, lower);
  graph::Line(left, lower, x, bottom);
  graph::Line(right, lower, x, bottom);
  graph::SetFillPattern({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 2);
  // The fill stops only at colour 15, so the six lines must share their end points; a gap would
  // let colour 2 run out over the screen and the letter test would accept ink there.
  graph::FloodFill(x, y, 15);
}

TEST_F(GraphText, OwnerLettersFitInsideTheirSmallHex) {
  struct Case {
    int H, Hs1, Font, Size;
  };
  // Hs1 is about 0.866 of H, the ratio of width to height in a regular hexagon standing on a
  // vertex: 20 gives 17.32, taken as 17.
  const Case cases[] = {{7, 6, graph::SmallFont, 1},     {9, 8, graph::SmallFont, 1},
                        {12, 10, graph::SmallFont, 2},   {16, 14, graph::SmallFont, 2},
                        {20, 17, graph::SmallFont, 3},   {27, 23, graph::SmallFont, 4},
                        {37, 32, graph::TriplexFont, 1}, {66, 57, graph::TriplexFont, 1}};
  for (const Case& c : cases) {
    SmallHexInside(c.H, c.Hs1, 100, 100);
    // A copy, not a reference: it serves both to restore the hex before each letter and to look up
    // what lay under each inked pixel.
    const auto inside = Screen().Pixels;
    graph::SetTextStyle(c.Font, graph::HorizDir, c.Size);
    graph::SetTextJustify(graph::CenterText, graph::CenterText);
    // Has to follow SmallHexInside, which leaves colour 15 set. Colour 1 occurs neither in the
    // outline nor in the fill, so it marks the letter's own pixels.
    graph::SetColor(1);
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      Screen().Pixels = inside;
      graph::OutTextXY(100, 100, std::string(1, letter));
      int ink = 0;
      for (std::size_t i = 0; i < inside.size(); ++i) {
        if (Screen().Pixels[i] != 1) continue;
        ++ink;
        // A pixel of the letter must have covered fill. An earlier value of 15 means it touched
        // the outline, and anything else means it left the hex.
        EXPECT_EQ(inside[i], 2) << "size " << c.H << " letter " << letter << " at " << i % 640
                                << "," << i / 640;
      }
      EXPECT_GT(ink, 0) << "size " << c.H << " letter " << letter;
    }
  }
}

TEST_F(GraphText, GermanLettersAreDrawnWithTheirMarks) {
  for (int font : {graph::SmallFont, graph::TriplexFont}) {
    // Only the first pair spells out its type; the braced ones after it take the same type, a
    // string and a plain literal.
    for (auto [umlaut, base] : {std::pair{"ä"_cp.str(), "a"},
                                {"ö"_cp.str(), "o"},
                                {"ü"_cp.str(), "u"},
                                {"Ä"_cp.str(), "A"},
                                {"Ö"_cp.str(), "O"},
                                {"Ü"_cp.str(), "U"}}) {
      Box plain = Draw(font, 4, graph::LeftText, graph::TopText, 100, 100, base);
      Box marked = Draw(font, 4, graph::LeftText, graph::TopText, 100, 100, umlaut);
      EXPECT_GT(marked.Count, plain.Count) << base;
      EXPECT_LT(marked.Y1, plain.Y1) << base;  // the dots stand above the letter
      graph::SetTextStyle(font, graph::HorizDir, 4);
      // An umlaut must be as wide as its base letter, so the marks never shift the letters that
      // follow.
      EXPECT_EQ(graph::TextWidth(umlaut), graph::TextWidth(base));
    }
    // This letter has no base letter to compare with, so it is only required to have ink and a
    // width.
    Box sharp = Draw(font, 4, graph::LeftText, graph::TopText, 100, 100, "ß"_cp);
    EXPECT_GT(sharp.Count, 10);
    EXPECT_GT(graph::TextWidth("ß"_cp), 0);
  }
}

// The 8-connected groups of ink (colour 15) on the screen.
int InkGroups() {
  // One flag per pixel, indexed y * 640 + x. A pixel is marked when it is pushed, not when it is
  // popped, so it enters the list once however many neighbours reach it.
  std::vector<bool> seen(640 * 480);
  auto ink = [](int p) { return Screen().Pixels[p] == 15; };
  int groups = 0;
  for (int start = 0; start < 640 * 480; ++start) {
    if (seen[start] || !ink(start)) continue;
    ++groups;
    std::vector<int> todo{start};
    seen[start] = true;
    while (!todo.empty()) {
      const int p = todo.back();
      todo.pop_back();
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int x = p % 640 + dx, y = p / 640 + dy;
          // The column is checked before the index is formed. Otherwise the right neighbour of
          // column 639 in row 3 would become column 0 of row 4 and join ink from opposite edges.
          if (x < 0 || x >= 640 || y < 0 || y >= 480) continue;
          const int q = y * 640 + x;
          if (!seen[q] && ink(q)) {
            seen[q] = true;
            todo.push_back(q);
          }
        }
    }
  }
  return groups;
}

TEST_F(GraphText, EveryUmlautKeepsTwoDotsAtTheSizesOfTheScreens) {
  // Each word beside the same word without the dots: the dots are two more
  // pieces of ink each, touching neither each other nor a letter.  Font 1 is
  // used at size 1, font 2 at sizes 4 and 5 for texts that hold names.
  const std::pair<std::string, std::string> words[] = {{"Eiswüste"_cp.str(), "Eiswuste"},
                                                       {"Müßig"_cp.str(), "Mußig"_cp.str()},
                                                       {"Öde"_cp.str(), "Ode"},
                                                       {"Äcker"_cp.str(), "Acker"},
                                                       {"äöÜ"_cp.str(), "aoU"}};
  for (auto [font, size] :
       {std::pair{graph::TriplexFont, 1}, {graph::SmallFont, 4}, {graph::SmallFont, 5}}) {
    for (const auto& [marked, plain] : words) {
      // The plain word gives the number of pieces without dots. Dots on an "i" and letters in
      // several pieces occur in both pictures and cancel out in the difference.
      Draw(font, size, graph::LeftText, graph::TopText, 100, 100, plain);
      const int without = InkGroups();
      Draw(font, size, graph::LeftText, graph::TopText, 100, 100, marked);
      const auto umlauts = std::count_if(marked.begin(), marked.end(), [](char c) {
        return std::string_view("\x81\x84\x94\x8e\x99\x9a").find(c) != std::string_view::npos;
      });
      // "äöÜ" has three umlauts and needs six more pieces. A dot that touches its letter or its
      // twin, even diagonally, merges with it and leaves the count short.
      EXPECT_EQ(InkGroups() - without, 2 * umlauts)
          << "font " << font << " size " << size << ": " << plain;
    }
  }
}

TEST_F(GraphText, BytesWithoutAGlyphAdvanceLikeABlank) {
  for (int font : {graph::SmallFont, graph::TriplexFont}) {
    graph::SetTextStyle(font, graph::HorizDir, 3);
    for (const char* unknown : {"\x01", "\x7f", "\xb0", "\xff"}) {
      EXPECT_EQ(graph::TextWidth(unknown), graph::TextWidth(" "));
      EXPECT_EQ(Draw(font, 3, graph::LeftText, graph::TopText, 100, 100, unknown).Count, 0);
    }
    Box blank = Draw(font, 3, graph::LeftText, graph::TopText, 100, 100, "A B");
    // The literal is split because a hex escape takes every hex digit after it: written in one
    // piece, "\x01B" would be the single byte 0x1B.
    Box unknown = Draw(font, 3, graph::LeftText, graph::TopText, 100, 100,
                       "A\x01"
                       "B");
    // The same right edge shows that the "B" after the unknown byte stands exactly where it stands
    // after a blank.
    EXPECT_EQ(unknown.X2, blank.X2);
    EXPECT_EQ(unknown.Count, blank.Count);
  }
}

TEST_F(GraphText, TextIsClippedAndDrawnThin) {
  Box thin = Draw(graph::SmallFont, 5, graph::LeftText, graph::TopText, 100, 100, "Wasser");
  graph::SetLineStyle(graph::SolidLn, 0, graph::ThickWidth);
  // Draw does not touch the line style, so the thick style is still set here, and an equal count
  // shows that text strokes ignore it.
  Box thick = Draw(graph::SmallFont, 5, graph::LeftText, graph::TopText, 100, 100, "Wasser");
  EXPECT_EQ(thick.Count, thin.Count);

  graph::SetViewPort(100, 100, 120, 200, true);
  // The x of -5 is relative to the viewport, so the text begins at screen column 95 and is cut on
  // the left; the right limit is column 120.
  Box clipped = Draw(graph::SmallFont, 5, graph::LeftText, graph::TopText, -5, 0, "Wasser");
  EXPECT_GT(clipped.Count, 0);
  EXPECT_GE(clipped.X1, 100);
  EXPECT_LE(clipped.X2, 120);
}

// A letter written alone sets the pixels of a text of that one letter, in
// every font, size and justification, inside, at the clip edge and off it,
// and after the style changed between letters.
TEST_F(GraphText, OneLetterIsTheTextOfThatLetter) {
  struct Place {
    int X, Y;
  };
  // Two points inside the screen or at its first corner, one at its last corner, one that cuts the
  // letter at the left edge, and one beyond the top right.
  const Place places[] = {{320, 240}, {0, 0}, {639, 479}, {-3, 200}, {700, -40}};
  const int justifications[] = {graph::LeftText, graph::CenterText, graph::RightText};
  for (const int font : {graph::SmallFont, graph::TriplexFont, 0})
    for (const int size : {1, 4, 10})
      for (const int h : justifications)
        for (const int v : {graph::BottomText, graph::CenterText, graph::TopText})
          for (const char letter : {'A', 'W', 'g', ' '})
            for (const Place& at : places) {
              SCOPED_TRACE(std::to_string(font) + " " + std::to_string(size) + " " +
                           std::to_string(h) + " " + std::to_string(v) + " " + letter + " " +
                           std::to_string(at.X) + "," + std::to_string(at.Y));
              graph::SetTextStyle(font, graph::HorizDir, size);
              graph::SetTextJustify(h, v);
              graph::ClearDevice();
              graph::SetColor(13);
              // A single char has no terminating zero, so the view is given its length of 1.
              graph::OutTextXY(at.X, at.Y, std::string_view(&letter, 1));
              const auto want = Screen().Pixels;
              graph::ClearDevice();
              graph::SetColor(13);
              graph::OutCharXY(at.X, at.Y, letter);
              // Comparing inside ASSERT_TRUE keeps the pixel arrays out of the failure message;
              // the trace above already names the case.
              ASSERT_TRUE(Screen().Pixels == want);
            }
}

TEST_F(GraphText, StyleRequestsOutsideTheRangeAreMended) {
  graph::SetTextStyle(graph::SmallFont, graph::HorizDir, 10);
  const int largest = graph::TextWidth("Wasser");
  graph::SetTextStyle(graph::SmallFont, graph::HorizDir, 99);
  EXPECT_EQ(graph::TextWidth("Wasser"), largest);
  graph::SetTextStyle(graph::SmallFont, graph::HorizDir, 1);
  const int smallest = graph::TextWidth("Wasser");
  graph::SetTextStyle(graph::SmallFont, graph::HorizDir, 0);
  EXPECT_EQ(graph::TextWidth("Wasser"), smallest);
  // Without a difference between the sizes, the two equalities above would hold even if the size
  // were ignored.
  EXPECT_LT(smallest, largest);

  graph::SetTextJustify(graph::LeftText, graph::TopText);
  graph::SetTextJustify(3, 1);  // refused: stays left and top
  Box b = Draw(graph::SmallFont, 5, graph::LeftText, graph::TopText, 100, 100, "H");
  graph::SetTextJustify(-1, 7);
  graph::ClearDevice();
  // Written directly, since Draw would set a valid justification again. The colour and style still
  // come from the Draw above.
  graph::OutTextXY(100, 100, "H");
  EXPECT_EQ(InkOf(15).X1, b.X1);
  EXPECT_EQ(InkOf(15).Y1, b.Y1);
}

class ReplacementFonts : public GraphText {
 protected:
  // The loaded faces outlive a test, so the graphics are started again to keep a face from dir_
  // out of the tests that follow.
  void TearDown() override { graph::InitGraph(graph::VGA, graph::VGAHi, ""); }
  void Write(const std::string& name, const std::string& text) {
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before the fonts are loaded. Writing the same name again replaces the old content.
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  testing_support::ScratchDir dir_;
};

TEST_F(ReplacementFonts, AFontFileUnderTheFixedNameReplacesTheFace) {
  // The carried face's "!" is drawn first, so that the one drawn after the
  // replacement cannot come from what was drawn before.
  const int carried =
      Draw(graph::SmallFont, 5, graph::LeftText, graph::TopText, 100, 100, "!").Count;
  // A blank 16 units wide and "!" as a box 40 units wide, over two lines.
  Write("small.jhf",
        "    1  1JZ\n    2  6"
        "FnFFnF\nnjFjFF\n");
  graph::InitGraph(graph::VGA, graph::VGAHi, dir_.Path().string());
  graph::SetTextStyle(graph::SmallFont, graph::HorizDir, 5);
  EXPECT_EQ(graph::TextWidth("!"), 18);  // 40 units at size 5
  EXPECT_GT(Draw(graph::SmallFont, 5, graph::LeftText, graph::TopText, 100, 100, "!").Count,
            std::max(carried, 40));
  // The file replaces the face as a whole and is not merged into it: it has no glyph for "A", so
  // nothing is drawn.
  EXPECT_EQ(Draw(graph::SmallFont, 5, graph::LeftText, graph::TopText, 100, 100, "A").Count, 0);
  // The triplex face is untouched.
  graph::SetTextStyle(graph::TriplexFont, graph::HorizDir, 1);
  EXPECT_GT(graph::TextWidth("A"), 0);
  EXPECT_GT(Draw(graph::TriplexFont, 1, graph::LeftText, graph::TopText, 100, 100, "A").Count, 0);
}

TEST_F(ReplacementFonts, PicturesOfTheirOwnTakeTheFacesLoadedLast) {
  // The replacement "!" as above, 40 units wide.
  Write("small.jhf",
        "    1  1JZ\n    2  6"
        "FnFFnF\nnjFjFF\n");
  auto widthOnAPicture = [] {
    platform::Surface picture(64, 64);
    // Declared after the picture, so the scope ends before the pixels it draws on are released.
    // Each call makes a new one, which shows the faces loaded at that moment.
    graph::ContextScope scope(picture.View());
    graph::SetTextStyle(graph::SmallFont, graph::HorizDir, 5);
    return graph::TextWidth("!");
  };
  const int carried = widthOnAPicture();
  // No InitGraph comes between the measurements, so LoadFonts alone must make the change take
  // effect.
  graph::LoadFonts(dir_.Path().string());
  EXPECT_EQ(widthOnAPicture(), 18);
  graph::LoadFonts("");
  EXPECT_EQ(widthOnAPicture(), carried);
}

TEST_F(ReplacementFonts, BrokenFontFilesAreNotUsed) {
  graph::SetTextStyle(graph::SmallFont, graph::HorizDir, 5);
  const int carried = graph::TextWidth("Festungshauptstadt");
  Box carriedInk = Draw(graph::SmallFont, 5, graph::LeftText, graph::TopText, 50, 50, "Wasser");
  // The broken files differ in kind: empty, a count larger than the data, a count that is no
  // number, no structure at all, and a control byte among the coordinates. After each one the
  // carried face must be back in full.
  for (const std::string& broken :
       {std::string(""), std::string("    1  9JZ"), std::string("    1 xxJZ\n"),
        std::string("garbage"), std::string("    1  2JZ\x01R\n")}) {
    Write("small.jhf", broken);
    graph::InitGraph(graph::VGA, graph::VGAHi, dir_.Path().string());
    graph::SetTextStyle(graph::SmallFont, graph::HorizDir, 5);
    EXPECT_EQ(graph::TextWidth("Festungshauptstadt"), carried) << broken;
    EXPECT_EQ(Draw(graph::SmallFont, 5, graph::LeftText, graph::TopText, 50, 50, "Wasser").Count,
              carriedInk.Count);
  }
}

}  // namespace

// The faces are parsed for the first text, never before main: a program
// that writes no text (tarchart --help) parses none.  The death test style
// "threadsafe" runs the check in a freshly started copy of this program.
TEST(FacesOnDemand, NoFaceIsParsedBeforeTheFirstText) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The statement runs in the child process and reports through its exit code. LoadedFaces is read
  // before TextWidth, and && keeps the second reading after it, so 0 means that the faces were
  // absent first and present afterwards.
  EXPECT_EXIT(
      {
        const bool noneBefore = graph::detail::LoadedFaces() == nullptr;
        const bool parsed = graph::TextWidth("A") > 0 && graph::detail::LoadedFaces() != nullptr;
        std::_Exit(noneBefore && parsed ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}
