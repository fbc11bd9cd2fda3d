// Without a display the program says so in one line and ends with 1,
// instead of running unseen on one of SDL's drivers that draw into memory.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/script_run.h"

namespace {

TEST(SdlNoDisplay, TheProgramEndsWithOneAndOneLine) {
  // The console's own graphics would be a real display.
  if (std::filesystem::exists("/dev/dri")) GTEST_SKIP() << "this machine has a graphics console";
  struct Case {
    const char* Display;  // nullptr: not set
    const char* Says;
  };
  const Case cases[] = {
      {nullptr, "DISPLAY and WAYLAND_DISPLAY are not set"},
      {"", "DISPLAY and WAYLAND_DISPLAY are not set"},
      {":12345", "no X server answers at DISPLAY=:12345"},  // no server behind it
  };
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  for (const Case& c : cases) {
    if (c.Display)
      setenv("DISPLAY", c.Display, 1);
    else
      unsetenv("DISPLAY");
    scriptrun::ScriptRun run;
    EXPECT_EQ(run.RunArguments({}), 1) << run.Stderr;
    EXPECT_EQ(std::count(run.Stderr.begin(), run.Stderr.end(), '\n'), 1) << run.Stderr;
    EXPECT_EQ(run.Stderr.rfind("tarchart: cannot open the window: no display", 0), 0u)
        << run.Stderr;
    EXPECT_NE(run.Stderr.find(c.Says), std::string::npos) << run.Stderr;
    EXPECT_EQ(run.Stdout, "");
  }
}

}  // namespace
