#pragma once
// Runs part of a test as an ordinary user, so that file permissions bind it:
// as the user itself when the suite does not run as root; as root (CI runs
// so), in a child process that hands a scratch folder to the user "nobody"
// and becomes that user before it runs the part.

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "support/child_process.h"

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
  RunInChild([&] {
    if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0 ||
        ::geteuid() != uid)
      SkipChild("root cannot become the user nobody here");
    // A temporary directory below a closed home (TMPDIR) is out of its reach.
    if (::access(folder.c_str(), R_OK | W_OK | X_OK) != 0)
      SkipChild("the user nobody cannot reach " + folder.string());
    part();
  });
}

}  // namespace testing_support
