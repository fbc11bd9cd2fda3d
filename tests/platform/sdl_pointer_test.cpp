/*
 * Checks how windows of several sizes map to the 640 by 480 screen, and how SDL events become the
 * pointer and buttons the program reads. Place fixes the scale and the bars, WindowToScreen turns
 * a window point back into a screen pixel, and WindowInput moves the machine's mouse accordingly.
 * A release that arrives before its press has been read is held back, so the order of Handle and
 * AnswerButtonQuery decides what the program sees.
 */
#include <gtest/gtest.h>

#include "platform/sdl/placement.h"
#include "platform/sdl/window_input.h"
#include "platform/sdl_events.h"

namespace {

using platform::sdl::WindowSize;

TEST(SdlPointer, ThePictureIsScaledByWholeFactorsAndCentred) {
  struct Case {
    int Width, Height, ImageHeight;
    float Scale, X, Y;
  };
  // The factor is the largest whole one that fits both ways: 1919 / 640 and 1080 / 480 both give
  // 2. The spare 1919 - 1280 = 639 pixels are halved and rounded down to 319. A window too small
  // for factor 1 shrinks the picture instead: 320 / 640 = 0.5.
  const Case cases[] = {
      {640, 480, 480, 1, 0, 0},      {1280, 960, 480, 2, 0, 0},   {1300, 1000, 480, 2, 10, 20},
      {1919, 1080, 480, 2, 319, 60}, {640, 400, 400, 1, 0, 0},    {640, 480, 400, 1, 0, 40},
      {1280, 800, 400, 2, 0, 0},     {320, 240, 480, 0.5f, 0, 0}, {320, 480, 480, 0.5f, 0, 120},
  };
  for (const Case& c : cases) {
    platform::sdl::Placement p = platform::sdl::Place(c.Width, c.Height, c.ImageHeight);
    EXPECT_EQ(p.Scale, c.Scale) << c.Width << "x" << c.Height << " " << c.ImageHeight;
    EXPECT_EQ(p.X, c.X) << c.Width << "x" << c.Height << " " << c.ImageHeight;
    EXPECT_EQ(p.Y, c.Y) << c.Width << "x" << c.Height << " " << c.ImageHeight;
  }
}

TEST(SdlPointer, AWindowPointIsTheScreenPixelShownUnderIt) {
  struct Case {
    WindowSize Size;
    int ImageHeight;
    int WindowX, WindowY;
    int X, Y;
    bool Over;
  };
  // Width and height in window units come first, then the same in pixels.
  const WindowSize one{640, 480, 640, 480};
  const WindowSize two{1280, 960, 1280, 960};
  const WindowSize bars{1300, 1000, 1300, 1000};  // scale 2, bars of 10 and 20
  const WindowSize dense{640, 480, 1280, 960};    // two pixels a window unit
  const WindowSize small{320, 240, 320, 240};     // shrunk to half
  // Results round down, not toward zero: with bars, (9 - 10) / 2 = -0.5 gives -1, where cutting
  // off would give 0 and put a point of the bar on the picture. On the text screen a row counts
  // 480 / 400 = 1.2, so window row 439 gives 399 * 1.2, thus 478, and row 39 gives -1.2, thus -2.
  const Case cases[] = {
      {one, 480, 0, 0, 0, 0, true},
      {one, 480, 639, 479, 639, 479, true},
      {two, 480, 1, 1, 0, 0, true},
      {two, 480, 2, 3, 1, 1, true},
      {two, 480, 1279, 959, 639, 479, true},
      {bars, 480, 10, 20, 0, 0, true},
      {bars, 480, 9, 19, -1, -1, false},
      {bars, 480, 1289, 979, 639, 479, true},
      {bars, 480, 1290, 500, 640, 240, false},
      {dense, 480, 100, 50, 100, 50, true},
      {small, 480, 100, 50, 200, 100, true},
      // The text screen's 400 rows span the screen's 480.
      {one, 400, 0, 40, 0, 0, true},
      {one, 400, 0, 39, 0, -2, false},
      {one, 400, 320, 439, 320, 478, true},
      {one, 400, 320, 440, 320, 480, false},
  };
  for (const Case& c : cases) {
    platform::sdl::ScreenPoint p =
        platform::sdl::WindowToScreen(c.WindowX, c.WindowY, c.Size, c.ImageHeight);
    EXPECT_EQ(p.X, c.X) << c.Size.Width << "x" << c.Size.Height << " at " << c.WindowX << ","
                        << c.WindowY;
    EXPECT_EQ(p.Y, c.Y) << c.Size.Width << "x" << c.Size.Height << " at " << c.WindowX << ","
                        << c.WindowY;
    EXPECT_EQ(p.OverPicture, c.Over)
        << c.Size.Width << "x" << c.Size.Height << " at " << c.WindowX << "," << c.WindowY;
  }
}

class SdlWindowInput : public ::testing::Test {
 protected:
  // The bars noted at size_ hold for the 480 rows of the graphics screen; 400 rows at scale 2
  // would leave 100 above the picture.
  void SetUp() override { machine_.Active = platform::Screen::Graphics; }
  void Feed(const SDL_Event& e, uint32_t now = 0) { input_.Handle(e, size_, now); }
  platform::MouseDriver& Mouse() { return machine_.Mouse; }

  platform::Machine machine_;
  // Takes machine_ when it is built, so machine_ has to be declared before it.
  platform::sdl::WindowInput input_{machine_};
  WindowSize size_{1300, 1000, 1300, 1000};  // scale 2, bars of 10 and 20
};

TEST_F(SdlWindowInput, ThePointerFollowsTheRealOneAndIsDrawnOnlyOverThePicture) {
  Mouse().Show();
  EXPECT_FALSE(input_.PointerDrawn());  // nothing is known of the real pointer yet
  Feed(sdl_events::Motion(10 + 2 * 100, 20 + 2 * 200));
  EXPECT_EQ(Mouse().X, 100);
  EXPECT_EQ(Mouse().Y, 200);
  EXPECT_TRUE(input_.PointerDrawn());
  // Over a bar the program reads the nearest edge, and no arrow is drawn.
  Feed(sdl_events::Motion(1299, 0));
  // (1299 - 10) / 2 = 644 and (0 - 20) / 2 = -10 lie outside the picture and are clamped to 639
  // and 0.
  EXPECT_EQ(Mouse().X, 639);
  EXPECT_EQ(Mouse().Y, 0);
  EXPECT_FALSE(input_.PointerDrawn());
  Feed(sdl_events::Motion(12, 22));
  EXPECT_TRUE(input_.PointerDrawn());
  Feed(sdl_events::Window(SDL_WINDOWEVENT_LEAVE));
  EXPECT_FALSE(input_.PointerDrawn());
  // Leaving the window hides the arrow but keeps the last position, (12 - 10) / 2 = 1.
  EXPECT_EQ(Mouse().X, 1);
  Mouse().Hide();
  Feed(sdl_events::Motion(12, 22));
  EXPECT_FALSE(input_.PointerDrawn());
}

TEST_F(SdlWindowInput, AfterAResetThePointerIsWhereTheRealOneIs) {
  Mouse().Reset();
  Mouse().Show();
  input_.FollowRealPointer(true, 10 + 2 * 33, 20 + 2 * 44, size_);
  EXPECT_EQ(Mouse().X, 33);
  EXPECT_EQ(Mouse().Y, 44);
  EXPECT_TRUE(input_.PointerDrawn());
  // With the real pointer outside the window it stays in the middle, unseen.
  Mouse().Reset();
  Mouse().Show();
  // With false as the first argument the coordinates are ignored; used, they would be clamped to
  // 0, 0.
  input_.FollowRealPointer(false, 0, 0, size_);
  EXPECT_EQ(Mouse().X, 320);
  EXPECT_EQ(Mouse().Y, 240);
  EXPECT_FALSE(input_.PointerDrawn());
}

TEST_F(SdlWindowInput, AButtonActsWhereItIsPressedAndReleased) {
  Feed(sdl_events::Button(true, 10 + 2 * 5, 20 + 2 * 6, SDL_BUTTON_RIGHT));
  EXPECT_EQ(Mouse().X, 5);
  EXPECT_EQ(Mouse().Y, 6);
  EXPECT_EQ(Mouse().Buttons, platform::MouseDriver::Right);
  // The press has to be read first, or the release would be held back and the button still be down
  // below.
  input_.AnswerButtonQuery();
  Feed(sdl_events::Button(false, 10 + 2 * 7, 20 + 2 * 8, SDL_BUTTON_RIGHT));
  EXPECT_EQ(Mouse().X, 7);
  EXPECT_EQ(Mouse().Y, 8);
  EXPECT_EQ(Mouse().Buttons, 0);
}

// A click and a move away, all taken at once: the program sees the button
// down with the pointer where it was released, and the move only once the
// release is seen.
TEST_F(SdlWindowInput, AQuickClickCountsWhereItWasReleasedThoughThePointerMovedOn) {
  Feed(sdl_events::Button(true, 10 + 2 * 100, 20 + 2 * 120));
  Feed(sdl_events::Button(false, 10 + 2 * 101, 20 + 2 * 121));
  Feed(sdl_events::Motion(10 + 2 * 300, 20 + 2 * 5));
  Feed(sdl_events::Motion(0, 0));
  input_.AnswerButtonQuery();
  EXPECT_EQ(Mouse().Buttons, platform::MouseDriver::Left);
  EXPECT_EQ(Mouse().X, 101);
  EXPECT_EQ(Mouse().Y, 121);
  // This query lets the release through and the last move with it: the window's corner lies in the
  // bars and is clamped to 0, 0. The move to (300, 5) before it is not reported.
  input_.AnswerButtonQuery();
  EXPECT_EQ(Mouse().Buttons, 0);
  EXPECT_EQ(Mouse().X, 0);
  EXPECT_EQ(Mouse().Y, 0);
  // Without a held-back release the pointer follows at once.
  Feed(sdl_events::Motion(10 + 2 * 7, 20 + 2 * 8));
  EXPECT_EQ(Mouse().X, 7);
  EXPECT_EQ(Mouse().Y, 8);
}

TEST_F(SdlWindowInput, InputIsTimedAndOtherEventsAreNotInput) {
  EXPECT_TRUE(input_.Handle(sdl_events::Key(SDL_SCANCODE_UP), size_, 50));
  EXPECT_EQ(input_.LastInput(), 50u);
  EXPECT_TRUE(input_.Handle(sdl_events::Motion(0, 0), size_, 70));
  EXPECT_EQ(input_.LastInput(), 70u);
  EXPECT_FALSE(input_.Handle(sdl_events::Window(SDL_WINDOWEVENT_EXPOSED), size_, 90));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_FALSE(input_.Handle(quit, size_, 90));
  EXPECT_EQ(input_.LastInput(), 70u);
  EXPECT_EQ(machine_.Keys.Pop(), 0);
  EXPECT_EQ(machine_.Keys.Pop(), 72);
}

}  // namespace
