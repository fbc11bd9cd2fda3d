#pragma once
// Runs part of a test as an ordinary user, so that file permissions bind it:
// as the user itself when the suite does not run as root; as root (CI runs
// so), in a child process that hands a scratch folder to the user "nobody"
// and becomes that user before it runs the part.  The child's failures are
// printed by the child and fail the test in the parent.

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>

namespace testing_support {

inline void RunUnprivileged(const std::filesystem::path& folder,
                            const std::function<void()>& part) {
  if (::geteuid() != 0) {
    part();
    return;
  }
  const passwd* nobody = ::getpwnam("nobody");
  if (!nobody) GTEST_SKIP() << "running as root, and there is no user nobody to become";
  const uid_t uid = nobody->pw_uid;
  const gid_t gid = nobody->pw_gid;
  std::error_code ec;
  auto handOver = [&](const std::filesystem::path& p) {
    ASSERT_EQ(::lchown(p.c_str(), uid, gid), 0) << p;
  };
  handOver(folder);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec))
    handOver(entry.path());
  constexpr int CannotDrop = 77;
  std::fflush(nullptr);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0) << "fork failed";
  if (child == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0 ||
        ::geteuid() != uid)
      ::_exit(CannotDrop);
    part();
    std::fflush(nullptr);
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) ASSERT_EQ(errno, EINTR) << "lost the child";
  ASSERT_TRUE(WIFEXITED(status)) << "the unprivileged part ended by a signal";
  const int code = WEXITSTATUS(status);
  if (code == CannotDrop) GTEST_SKIP() << "root cannot become the user nobody here";
  EXPECT_EQ(code, 0) << "the unprivileged part failed (its messages above)";
}

}  // namespace testing_support
