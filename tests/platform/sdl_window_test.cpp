// The real window on SDL's dummy video driver: events pushed into SDL's
// queue arrive in the machine, and both screens are presented.

#include "platform/sdl/sdl_window.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/machine.h"
#include "platform/screen_image.h"
#include "platform/sdl_events.h"

namespace {

class SdlWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL reads the variable when its video starts, so it has to be set before the window is
    // opened.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // The machine is shared by the whole process; without a fresh one, keys and pointer state of
    // an earlier test would leak into this one.
    M() = platform::Machine{};
    std::string error;
    window_ = platform::sdl::OpenWindow(error);
    ASSERT_TRUE(window_) << error;
  }
  void TearDown() override { window_.reset(); }

  static platform::Machine& M() { return platform::TheMachine(); }
  // SDL_PushEvent copies the event and returns 1 only if it was queued; 0 means an event filter
  // dropped it.
  void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

  std::unique_ptr<platform::Backend> window_;
};

TEST_F(SdlWindow, KeysTextAndTheMouseReachTheMachine) {
  Push(sdl_events::Key(SDL_SCANCODE_KP_8, KMOD_NUM));
  Push(sdl_events::Text("8"));
  Push(sdl_events::Text("ä"));
  Push(sdl_events::Key(SDL_SCANCODE_DOWN));
  window_->Poll(platform::Query::Key);
  // One poll takes all four events. The keypad key types the 8 itself and its own text is
  // swallowed, so a single '8' comes before the umlaut's byte and the two bytes of the arrow key.
  const uint8_t typed[] = {'8', 0x84, 0, 80};
  for (uint8_t b : typed) {
    ASSERT_FALSE(M().Keys.Empty());
    EXPECT_EQ(M().Keys.Pop(), b);
  }
  EXPECT_TRUE(M().Keys.Empty());

  // On the dummy display the window has the screen's own size.
  M().Active = platform::Screen::Graphics;
  M().Mouse.Show();
  Push(sdl_events::Motion(100, 200));
  Push(sdl_events::Button(true, 101, 201));
  Push(sdl_events::Button(false, 102, 202));
  // Press and release arrive in the same poll, yet the button is reported down once, at the place
  // of the release; the next poll reports it up.
  window_->Poll(platform::Query::MouseButton);
  EXPECT_EQ(M().Mouse.X, 102);
  EXPECT_EQ(M().Mouse.Y, 202);
  EXPECT_EQ(M().Mouse.Buttons, platform::MouseDriver::Left);
  window_->Poll(platform::Query::MouseButton);
  EXPECT_EQ(M().Mouse.Buttons, 0);
}

// The window's drawn picture at (x, y), as RGB.
uint32_t Shown(int x, int y) {
  SDL_Window* window = nullptr;
  // The backend is not asked for its SDL window, so the first id that names one is taken.
  for (uint32_t id = 1; !window && id < 100; ++id) window = SDL_GetWindowFromID(id);
  SDL_Renderer* renderer = SDL_GetRenderer(window);
  uint32_t pixel = 0;
  SDL_Rect one{x, y, 1, 1};
  // The last argument is the length of a row in bytes, here one pixel of four. The mask below
  // drops the unused top byte.
  EXPECT_EQ(SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_XRGB8888, &pixel, 4), 0);
  return pixel & 0xFFFFFF;
}

uint32_t Xrgb(platform::Rgb c) {
  return (c.R << 16) | (c.G << 8) | c.B;
}

TEST_F(SdlWindow, TheGraphicsScreenIsPresentedWithThePointerWhereTheProgramReadsIt) {
  window_->Poll(platform::Query::Key);  // the text screen first
  M().Active = platform::Screen::Graphics;
  M().Graphics.Pixels.fill(12);
  M().Graphics.Generation++;
  M().Mouse.Reset();
  M().Mouse.Show();
  Push(sdl_events::Motion(100, 200));
  for (int i = 0; i < 40; ++i) window_->Poll(platform::Query::MousePosition);
  EXPECT_EQ(M().Mouse.X, 100);
  EXPECT_EQ(M().Mouse.Y, 200);
  auto rgb = platform::PaletteRgb(M().Graphics.Palette);
  EXPECT_EQ(Shown(50, 50), Xrgb(rgb[12]));
  EXPECT_EQ(Shown(100, 200), 0x000000u);  // the arrow's rim at its tip
  EXPECT_EQ(Shown(101, 202), 0xFFFFFFu);  // and its white inside
  // The arrow's tip is its leftmost column here, so the pixel beside it keeps the background.
  EXPECT_EQ(Shown(99, 200), Xrgb(rgb[12]));
}

TEST_F(SdlWindow, AResetWithTheRealPointerOutsideKeepsTheMiddle) {
  M().Active = platform::Screen::Graphics;
  // Moved off the middle first, so that 320, 240 can only come from the reset.
  M().Mouse.MoveTo(5, 5);
  M().Mouse.Reset();
  M().Mouse.Show();
  window_->Poll(platform::Query::MousePosition);
  EXPECT_EQ(M().Mouse.X, 320);
  EXPECT_EQ(M().Mouse.Y, 240);
  // Nothing has been pushed, so this also shows that the wait returns without input.
  window_->WaitForInput();
}

}  // namespace
