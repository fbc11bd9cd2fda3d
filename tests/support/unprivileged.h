#pragma once
// Runs part of a test as an ordinary user, so that file permissions bind it:
// as the user itself when the suite does not run as root; as root (CI runs
// so), in a child process that hands a scratch folder to the user "nobody"
// and becomes that user before it runs the part.  A build folder the user
// may not enter (a clone in root's home) holds a program that user cannot
// start: the part then runs a copy of it from a folder of its own.

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "support/child_process.h"
#include "support/program.h"

namespace testing_support {

namespace detail {

inline bool BecomeUser(uid_t uid, gid_t gid) {
  return ::setgroups(0, nullptr) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0 &&
         ::geteuid() == uid;
}

// Whether the user may start the program, tried in a child that becomes him.
inline bool UserCanRun(const std::string& program, uid_t uid, gid_t gid) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) ::_exit(BecomeUser(uid, gid) && ::access(program.c_str(), X_OK) == 0 ? 0 : 1);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0)
    if (errno != EINTR) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A copy of the program in a folder that everyone may enter, removed when
// the test program ends.
class ProgramCopy {
 public:
  explicit ProgramCopy(const std::string& program) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "tarchart-program-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
      throw std::runtime_error("cannot make a folder for the program");
    folder_ = pattern;
    fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
    const fs::path copy = folder_ / fs::path(program).filename();
    fs::copy_file(program, copy);
    fs::permissions(copy, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    path_ = copy.string();
  }
  ~ProgramCopy() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  ProgramCopy(const ProgramCopy&) = delete;
  ProgramCopy& operator=(const ProgramCopy&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::filesystem::path folder_;
  std::string path_;
};

// The program as the user can start it: the build's own, or else the copy.
inline std::string ProgramForUser(uid_t uid, gid_t gid) {
  static const std::string program = [&] {
    if (UserCanRun(ProgramPath(), uid, gid)) return ProgramPath();
    static const ProgramCopy copy(ProgramPath());
    return copy.Path();
  }();
  return program;
}

}  // namespace detail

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
  const std::string program = detail::ProgramForUser(uid, gid);
  std::error_code ec;
  auto handOver = [&](const std::filesystem::path& p) {
    ASSERT_EQ(::lchown(p.c_str(), uid, gid), 0) << p;
  };
  handOver(folder);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec))
    handOver(entry.path());
  RunInChild([&] {
    if (!detail::BecomeUser(uid, gid)) SkipChild("root cannot become the user nobody here");
    // A temporary directory below a closed home (TMPDIR) is out of its reach.
    if (::access(folder.c_str(), R_OK | W_OK | X_OK) != 0)
      SkipChild("the user nobody cannot reach " + folder.string());
    if (::access(program.c_str(), X_OK) != 0) SkipChild("the user nobody cannot start " + program);
    ProgramPath() = program;
    part();
  });
}

}  // namespace testing_support
