/*
 * Draws the program's four full screens and compares single pixels and whole regions of the 640 by
 * 480 picture with fixed coordinates and colours. Each test opens graphics mode through the
 * fixture, calls a screen's draw function with the fixture's world and a hex size, and reads the
 * result back from the machine's pixels. Several tests draw one screen over another without
 * clearing, so whatever a screen fails to wipe can show up as a wrong pixel. The order of the
 * screen table matters, since some tests pick a screen by its index.
 */
#include "render/screens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "geometry/hex_layout.h"
#include "geometry/rounding.h"
#include "graph/graph.h"
#include "platform/machine.h"
#include "render/map_window.h"
#include "render/small_hex.h"
#include "support/map_fixture.h"

namespace {

int Pixel(int x, int y) {
  return platform::TheMachine().Graphics.At(x, y);
}

// Copies the rectangle row by row, both corners included, so that two regions of the same size
// compare pixel for pixel. Region(480, 340, 639, 370) gives 160 * 31 = 4960 bytes.
std::vector<uint8_t> Region(int x1, int y1, int x2, int y2) {
  std::vector<uint8_t> r;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) r.push_back(static_cast<uint8_t>(Pixel(x, y)));
  }
  return r;
}

// True as soon as one pixel has the colour, corners included. It serves for labels, whose exact
// shape does not matter here; a false result means that the colour is absent from the whole
// rectangle.
bool AnyInRegion(int x1, int y1, int x2, int y2, int color) {
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      if (Pixel(x, y) == color) return true;
    }
  }
  return false;
}

using Screen = std::function<void(const model::World&, int, render::HexLook)>;

struct NamedScreen {
  const char* Name;
  Screen Draw;
};

// The index carries meaning: entry 0 is the viewer, which has no Save button, and the label test
// keeps an array of its own in the same order. A screen added here needs an entry there too, or
// that test reads past the end of its array.
const std::vector<NamedScreen>& Screens() {
  static const std::vector<NamedScreen> screens{{"viewer", render::InitViewScreen},
                                                {"terrain editor", render::InitEditScreen},
                                                {"territory editor", render::InitLocalsScreen},
                                                {"player map", render::InitPlayerScreen}};
  return screens;
}

class ScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Graphics mode as the modes enter it.
    graph::InitGraph(graph::VGA, graph::VGAHi, graph::FontFolder());
    graph::SetProgramPalette();
    world_ = fixture::BlankWorld(6, 4);
    // Every third field of a block, from index 0, is 0x8A, drawn red, and the others are 0x22,
    // drawn light green. On a map of a single terrain a wrong starting hex could go unnoticed.
    for (auto& block : world_.Map) {
      for (size_t i = 0; i < block.Map.size(); ++i) {
        block.Map[i].Terrain = i % 3 ? 0x22 : 0x8A;
      }
    }
  }
  void TearDown() override { graph::CloseGraph(); }
  model::World world_;
};

TEST_F(ScreensTest, CompassArrows) {
  // Tip and End are the ends of the shaft, Head1 and Head2 a point on each side of the head. For
  // arrow 1 the shaft runs from (530, 380) to (530, 400), and the head points lie level with its
  // centre, 6 to either side.
  struct Arrow {
    int C;
    int CentreX, CentreY, TipX, TipY, EndX, EndY, Head1X, Head1Y, Head2X, Head2Y;
  };
  const Arrow arrows[] = {
      {0, 504, 405, 495, 400, 513, 410, 501, 410, 507, 400},
      {1, 530, 390, 530, 380, 530, 400, 524, 390, 536, 390},
      {2, 556, 405, 565, 400, 547, 410, 553, 400, 559, 410},
      {3, 556, 435, 565, 440, 547, 430, 559, 430, 553, 440},
      {4, 530, 450, 530, 460, 530, 440, 536, 450, 524, 450},
      {5, 504, 435, 495, 440, 513, 430, 507, 440, 501, 430},
  };
  for (const NamedScreen& s : Screens()) {
    s.Draw(world_, 7, {});
    for (const Arrow& a : arrows) {
      SCOPED_TRACE(testing::Message() << s.Name << " arrow " << a.C);
      for (auto [x, y] : {std::pair{a.CentreX, a.CentreY},
                          {a.TipX, a.TipY},
                          {a.EndX, a.EndY},
                          {a.Head1X, a.Head1Y},
                          {a.Head2X, a.Head2Y}})
        EXPECT_EQ(Pixel(x, y), 15) << x << "," << y;
      // Beside the shaft the button is filled dark grey, to either side.
      const long double angle = (30 + 60 * a.C) * geometry::Pi / 180;
      const int dx = static_cast<int>(std::lround(12 * std::sin(angle)));
      const int dy = static_cast<int>(std::lround(12 * std::cos(angle)));
      EXPECT_EQ(Pixel(a.CentreX - dx, a.CentreY + dy), 8);
      EXPECT_EQ(Pixel(a.CentreX + dx, a.CentreY - dy), 8);
    }
    // The outline of arrow 1, a flat-topped hexagon 36 wide, in thick grey.
    EXPECT_EQ(Pixel(530, 375), 7);
    EXPECT_EQ(Pixel(512, 390), 7);
    EXPECT_EQ(Pixel(548, 390), 7);
    // Four rows above the sampled top edge the thick line has ended.
    EXPECT_EQ(Pixel(530, 371), 0);
  }
}

TEST_F(ScreensTest, SharedPartsAreTheSameOnEveryScreen) {
  std::vector<uint8_t> map, compass, zoom;
  for (const NamedScreen& s : Screens()) {
    SCOPED_TRACE(s.Name);
    s.Draw(world_, 12, {});
    // The first screen supplies the reference regions for the later ones. The compass region ends
    // at x 576, short of the buttons that start at 585 and differ between the screens.
    if (map.empty()) {
      map = Region(0, 0, 479, 479);
      compass = Region(480, 370, 576, 475);
      zoom = Region(480, 340, 639, 370);
      continue;
    }
    EXPECT_EQ(Region(0, 0, 479, 479), map);
    EXPECT_EQ(Region(480, 370, 576, 475), compass);
    EXPECT_EQ(Region(480, 340, 639, 370), zoom);
  }
}

TEST_F(ScreensTest, FrameIsThickAndTheMapThin) {
  for (const NamedScreen& s : Screens()) {
    SCOPED_TRACE(s.Name);
    // The map drawn by itself gives the expected inside of the frame. The region leaves out the
    // frame's lines at 8, 9, 470 and 471.
    render::DrawMapWindow(world_, 16, 1, 1, {});
    const std::vector<uint8_t> alone = Region(10, 10, 469, 469);
    // Wipes the reference picture, so that the match below cannot come from its leftovers.
    graph::ClearDevice();
    // Scrolled elsewhere before: the screen starts again from (1, 1).
    render::DrawMapWindow(world_, 16, 4, 3, {});
    s.Draw(world_, 16, {});
    EXPECT_EQ(Region(10, 10, 469, 469), alone);
    for (int i : {100, 300}) {
      for (int edge : {8, 9, 470, 471}) {
        EXPECT_EQ(Pixel(edge, i), 7) << edge << "," << i;
        EXPECT_EQ(Pixel(i, edge), 7) << i << "," << edge;
      }
      EXPECT_EQ(Pixel(7, i), 0);
      EXPECT_EQ(Pixel(472, i), 0);
      EXPECT_EQ(Pixel(i, 7), 0);
      EXPECT_EQ(Pixel(i, 472), 0);
    }
  }
}

TEST_F(ScreensTest, ZoomBarLightsTheCellOfTheStepDrawn) {
  for (int step = 0; step < 8; ++step) {
    SCOPED_TRACE(step);
    render::InitViewScreen(world_, geometry::HexSize[step], {});
    // Cells are 18 wide and share their border lines: the one between cells k and k + 1 is at 491
    // + 18 * k, from 509 for k = 1 to 617 for k = 7.
    for (int k = 1; k <= 7; ++k) {
      EXPECT_EQ(Pixel(491 + 18 * k, 347), 7) << k;
      EXPECT_EQ(Pixel(491 + 18 * k, 363), 7) << k;
    }
    // Cells count from 1, steps from 0. The region keeps clear of the border lines, whose light
    // grey would satisfy the check for a lit cell by itself: cell 1 is read from x 493 to 507.
    for (int k = 1; k <= 8; ++k) {
      const int left = 491 + 18 * (k - 1);
      const bool lit = k == step + 1;
      // A lit cell is light grey with a black digit, the others dark grey
      // with a white one.
      EXPECT_TRUE(AnyInRegion(left + 2, 347, left + 16, 363, lit ? 0 : 15)) << "digit " << k;
      EXPECT_TRUE(AnyInRegion(left + 2, 347, left + 16, 363, lit ? 7 : 8)) << "cell " << k;
      EXPECT_FALSE(AnyInRegion(left + 2, 347, left + 16, 363, lit ? 8 : 0)) << "cell " << k;
    }
    EXPECT_EQ(Pixel(491, 355), 7);
    EXPECT_EQ(Pixel(635, 355), 7);
    EXPECT_EQ(Pixel(637, 355), 0);
  }
  // Drawn again at another step, the bar is the one the screen draws there.
  render::InitViewScreen(world_, geometry::HexSize[5], {});
  const std::vector<uint8_t> fresh = Region(480, 340, 639, 370);
  render::InitViewScreen(world_, geometry::HexSize[2], {});
  // The argument is the step, not the hex size. The call has to put out cell 3 as well as light
  // cell 6.
  render::DrawZoomBar(5);
  EXPECT_EQ(Region(480, 340, 639, 370), fresh);
}

TEST_F(ScreensTest, APressedToolButtonIsLitAndComesBackAsDrawn) {
  render::InitEditScreen(world_, 7, {});
  // The region holds both tool buttons, so the comparison after a release also shows that the
  // other button was left unharmed.
  const std::vector<uint8_t> drawn = Region(580, 250, 639, 330);
  for (render::ToolButton b : {render::ToolButton::Line, render::ToolButton::Fill}) {
    const int top = b == render::ToolButton::Line ? 255 : 295;
    render::DrawToolButton(b, true);
    EXPECT_EQ(Pixel(610, top), 15);  // a white outline
    EXPECT_EQ(Pixel(588, top + 3), 7);
    EXPECT_TRUE(AnyInRegion(590, top + 3, 630, top + 27, 0)) << "a black label";
    EXPECT_FALSE(AnyInRegion(587, top + 2, 633, top + 28, 8));
    render::DrawToolButton(b, false);
    EXPECT_EQ(Region(580, 250, 639, 330), drawn);
  }
}

// The outline rows of a button of the given top and bottom.
void ExpectButton(int top, int bottom) {
  // The sides are fixed at x 585 and 635 and only the rows vary. For 405 and 435 the sides are
  // probed at y 420.
  EXPECT_EQ(Pixel(610, top), 7) << top;
  EXPECT_EQ(Pixel(610, bottom), 7) << bottom;
  EXPECT_EQ(Pixel(585, (top + bottom) / 2), 7);
  EXPECT_EQ(Pixel(635, (top + bottom) / 2), 7);
  EXPECT_EQ(Pixel(588, top + 3), 8);
  EXPECT_TRUE(AnyInRegion(590, top + 3, 630, bottom - 3, 15)) << "label at " << top;
}

TEST_F(ScreensTest, ViewerExitLiesBetweenTheEditorsSaveAndExit) {
  render::InitViewScreen(world_, 7, {});
  ExpectButton(405, 435);
  // The editors' Save begins in row 385 and their Exit ends in row 455; the viewer leaves both
  // black.
  EXPECT_EQ(Pixel(610, 385), 0);
  EXPECT_EQ(Pixel(610, 455), 0);
  EXPECT_EQ(Pixel(610, 255), 0);  // no Line button

  // Starts at 1 to pass over the viewer. The first editor is drawn over the viewer's picture, so
  // the outline in row 405 has to give way to the fill of Save.
  for (size_t i = 1; i < Screens().size(); ++i) {
    SCOPED_TRACE(Screens()[i].Name);
    Screens()[i].Draw(world_, 7, {});
    ExpectButton(385, 415);
    ExpectButton(425, 455);
    EXPECT_EQ(Pixel(588, 405), 8);  // inside Save, where the viewer's Exit begins
  }
}

TEST_F(ScreensTest, TerrainEditorPanels) {
  render::InitEditScreen(world_, 7, {});
  ExpectButton(255, 285);
  ExpectButton(295, 325);
  // The arrows: white shafts and heads on dark grey buttons.
  for (int y : {105, 120, 135, 155, 170, 185}) EXPECT_EQ(Pixel(620, y), 15) << y;
  // The heads mirror each other about y 145, the black gap between the buttons: 122 is 23 above
  // it, 168 is 23 below.
  for (auto [x, y] : {std::pair{630, 122}, {610, 122}, {630, 168}, {610, 168}})
    EXPECT_EQ(Pixel(x, y), 15) << x << "," << y;
  EXPECT_EQ(Pixel(608, 130), 8);
  EXPECT_EQ(Pixel(608, 160), 8);
  EXPECT_EQ(Pixel(605, 120), 7);
  EXPECT_EQ(Pixel(620, 145), 0);
  // The sample hex shows water, the selection name below it.
  EXPECT_EQ(Pixel(570, 150), 9);
  // The sample hex is 64 high around (570, 150), so its top vertex is at 150 - 32 = 118.
  EXPECT_EQ(Pixel(570, 118), 15);
  EXPECT_TRUE(AnyInRegion(540, 200, 600, 220, 15));
}

TEST_F(ScreensTest, TerritoryEditorIdentifierBox) {
  render::InitLocalsScreen(world_, 7, {});
  EXPECT_EQ(Pixel(620, 300), 8);
  EXPECT_EQ(Pixel(605, 300), 7);
  EXPECT_EQ(Pixel(635, 300), 7);
  EXPECT_TRUE(AnyInRegion(490, 290, 590, 310, 15));
  EXPECT_EQ(Pixel(570, 150), 0);  // no sample hex
}

TEST_F(ScreensTest, MapLeftWithCentredTextForTheOwnerLetters) {
  render::InitViewScreen(world_, 7, {});
  // The screens leave the text centred both ways, and the whole screen as
  // the viewport.
  graph::SetColor(15);
  // No justification is set here, so the position of the text shows what the screen left behind. A
  // centred W reaches half its width to either side of x 320; one starting at 320 would run past
  // the two pixels of slack.
  graph::SetTextStyle(graph::SmallFont, graph::HorizDir, 4);
  const int width = graph::TextWidth("W");
  graph::ClearDevice();
  graph::OutTextXY(320, 240, "W");
  EXPECT_FALSE(AnyInRegion(320 + width / 2 + 2, 0, 639, 479, 15));
  EXPECT_TRUE(AnyInRegion(0, 0, 319, 479, 15));
}

// The white pixels of a label drawn alone, centred on the point; buttons and
// digits are in the triplex font at size 1.
std::vector<uint8_t> LabelAlone(const char* label, int x, int y, int x1, int y1, int x2, int y2,
                                int font = graph::TriplexFont, int size = 1) {
  // On a cleared screen everything but the label is 0, which makes the result comparable with
  // WhiteOf. Callers have to read what they need of the old picture first.
  graph::ClearDevice();
  graph::SetColor(15);
  graph::SetTextStyle(font, graph::HorizDir, size);
  graph::SetTextJustify(graph::CenterText, graph::CenterText);
  graph::OutTextXY(x, y, label);
  return Region(x1, y1, x2, y2);
}

// Only the white of a region, everything else as 0.
std::vector<uint8_t> WhiteOf(std::vector<uint8_t> region) {
  for (uint8_t& p : region) p = p == 15 ? 15 : 0;
  return region;
}

TEST_F(ScreensTest, ButtonLabelsAndZoomDigitsStandCentredOnTheirPoints) {
  struct Label {
    const char* Text;
    int X, Y;
    int X1, Y1, X2, Y2;  // the inside of its button or cell
  };
  // Label points stand three rows above the middle: Exit spans 405 to 435, middle 420, and is
  // centred on 417. The digits do the same, 352 against 355.
  const std::vector<Label> viewer{{"Exit", 610, 417, 587, 407, 633, 433}};
  const std::vector<Label> editors{{"Save", 610, 397, 587, 387, 633, 413},
                                   {"Exit", 610, 437, 587, 427, 633, 453}};
  std::vector<Label> terrainEditor = editors;
  terrainEditor.push_back({"Line", 610, 267, 587, 257, 633, 283});
  terrainEditor.push_back({"Fill", 610, 307, 587, 297, 633, 323});
  std::vector<Label> digits;
  static const char* const names[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
  for (int k = 1; k <= 8; ++k) {
    const int left = 491 + 18 * (k - 1);
    // Digit 1 is centred on x 482 + 18 = 500, halfway between its borders 491 and 509.
    digits.push_back({names[k - 1], 482 + 18 * k, 352, left + 2, 347, left + 16, 363});
  }
  // One list per entry of Screens(), in the same order; the last two screens share the plain Save
  // and Exit.
  const std::vector<Label>* labels[] = {&viewer, &terrainEditor, &editors, &editors};
  for (size_t i = 0; i < Screens().size(); ++i) {
    SCOPED_TRACE(Screens()[i].Name);
    std::vector<Label> all = *labels[i];
    all.insert(all.end(), digits.begin(), digits.end());
    // The screen is drawn anew for each label, because LabelAlone wipes it.
    for (const Label& l : all) {
      // Zoom step 1 lights cell 2: the digit "1" stands white then.
      Screens()[i].Draw(world_, std::string_view(l.Text) == "1" ? 9 : 7, {});
      const std::vector<uint8_t> drawn = WhiteOf(Region(l.X1, l.Y1, l.X2, l.Y2));
      EXPECT_EQ(drawn, LabelAlone(l.Text, l.X, l.Y, l.X1, l.Y1, l.X2, l.Y2)) << l.Text;
    }
  }
}

TEST_F(ScreensTest, PanelLabelsInTheSmallFont) {
  render::InitEditScreen(world_, 7, {});
  // Rows 195 to 235 lie below the sample hex, which ends at 182, so the name is the only white
  // expected.
  std::vector<uint8_t> drawn = WhiteOf(Region(480, 195, 639, 235));
  EXPECT_EQ(drawn, LabelAlone("Wasser", 570, 210, 480, 195, 639, 235, graph::SmallFont, 5));

  render::InitLocalsScreen(world_, 7, {});
  // Stops at x 600, short of the identifier box that begins at 605.
  drawn = WhiteOf(Region(476, 285, 600, 315));
  EXPECT_EQ(drawn, LabelAlone("Reichskennung", 540, 300, 476, 285, 600, 315, graph::SmallFont, 5));
}

}  // namespace
