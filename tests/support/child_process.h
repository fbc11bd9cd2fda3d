#pragma once
// Runs part of a test in a forked child, so that it may change what its
// process is allowed to do (lower a limit, mount a file system of its own)
// without changing the test program.  The child's failures are printed by
// the child and fail the test in the parent; a part that finds the machine
// unable to run it calls SkipChild, and the test is skipped with that line.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <functional>
#include <string>

namespace testing_support {

namespace detail {
constexpr int CannotRun = 77;
inline int& SkipPipe() {
  static int fd = -1;
  return fd;
}
}  // namespace detail

// Ends the child: the test cannot run here, for the reason given.
[[noreturn]] inline void SkipChild(const std::string& why) {
  if (::write(detail::SkipPipe(), why.data(), why.size()) < 0) {
  }
  std::fflush(nullptr);
  ::_exit(detail::CannotRun);
}

inline void RunInChild(const std::function<void()>& part) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  std::fflush(nullptr);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0) << "fork failed";
  if (child == 0) {
    ::close(ends[0]);
    detail::SkipPipe() = ends[1];
    // The child must never return into the test program's own run.
    try {
      part();
    } catch (const std::exception& e) {
      ADD_FAILURE() << "the child's part threw: " << e.what();
    } catch (...) {
      ADD_FAILURE() << "the child's part threw";
    }
    std::fflush(nullptr);
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  ::close(ends[1]);
  std::string why;
  char buffer[256];
  for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    why.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(ends[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) ASSERT_EQ(errno, EINTR) << "lost the child";
  ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
  if (WEXITSTATUS(status) == detail::CannotRun) GTEST_SKIP() << why;
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the child's part failed (its messages above)";
}

}  // namespace testing_support
