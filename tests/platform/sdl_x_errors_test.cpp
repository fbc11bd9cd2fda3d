// The window's handler of X errors: while the window is in use an error goes
// on to the handler there before (Xlib's own, which reports it and ends the
// program); once the window is being taken down it is passed over.

#include <dlfcn.h>

#include "platform/sdl/x_errors.h"

// GoogleTest before Xlib, whose macros (None, Bool) would rename its names.
// clang-format off
#include <gtest/gtest.h>
#include <X11/Xlib.h>
// clang-format on

namespace {

int errorsSeen = 0;

int CountError(Display*, XErrorEvent*) {
  ++errorsSeen;
  return 0;
}

TEST(SdlXErrors, AnErrorGoesOnWhileTheWindowIsInUseAndIsPassedOverAsItGoes) {
  void* x11 = ::dlopen("libX11.so.6", RTLD_LAZY);
  if (!x11) GTEST_SKIP() << "there is no libX11 here";
  using SetHandler = XErrorHandler (*)(XErrorHandler);
  const auto set = reinterpret_cast<SetHandler>(::dlsym(x11, "XSetErrorHandler"));
  ASSERT_NE(set, nullptr);
  // A counter stands in for Xlib's own handler, which would end the test.
  set(CountError);
  platform::sdl::WatchXErrors();
  const XErrorHandler watching = set(CountError);
  set(watching);
  ASSERT_NE(watching, CountError);

  XErrorEvent badWindow{};
  badWindow.error_code = BadWindow;
  badWindow.request_code = 25;  // X_SendEvent
  watching(nullptr, &badWindow);
  EXPECT_EQ(errorsSeen, 1);
  platform::sdl::PassOverXErrors();
  EXPECT_EQ(watching(nullptr, &badWindow), 0);
  EXPECT_EQ(errorsSeen, 1);
  // The next window is watched again, in front of the same handler.
  platform::sdl::WatchXErrors();
  watching(nullptr, &badWindow);
  EXPECT_EQ(errorsSeen, 2);
  set(nullptr);
}

}  // namespace
