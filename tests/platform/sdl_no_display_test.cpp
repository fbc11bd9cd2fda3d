// Without a display the program says so in one line and ends with 1,
// instead of running unseen on one of SDL's drivers that draw into memory;
// on a driver named by SDL_VIDEODRIVER it runs its window.

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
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

// The signals a process catches, from the SigCgt line of /proc/PID/status.
unsigned long long CaughtSignals(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("SigCgt:", 0) == 0) return std::stoull(line.substr(7), nullptr, 16);
  return 0;
}

// The real program in its window on SDL's dummy driver: SDL turns SIGTERM
// into the window's close request, which ends the program at the menu at
// once, with 0.
TEST(SdlDummyDisplay, TheWindowRunsAndACloseRequestEndsItWithZero) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    execl(TARCHART_BINARY, TARCHART_BINARY, static_cast<char*>(nullptr));
    _exit(127);
  }
  // SIGTERM is sent once SDL has taken it over, which /proc tells.
  bool caught = false;
  for (int tries = 0; tries < 600 && !caught; ++tries) {
    usleep(50 * 1000);
    caught = (CaughtSignals(child) >> (SIGTERM - 1)) & 1;
  }
  kill(child, SIGTERM);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(caught) << "the window never took over SIGTERM";
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
