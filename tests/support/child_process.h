#pragma once
// Runs part of a test in a forked child, so that it may change what its
// process is allowed to do (give up root, lower a limit, mount a file system
// of its own) without changing the test program.  The child's checks come
// back as text: empty when they all held.
//
//   std::string failure = testing_support::InChild([] {
//     if (!testing_support::BecomeUnprivileged()) return std::string("skip: no user");
//     ...
//     return std::string();
//   });
//   EXPECT_EQ(failure, "");

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <functional>
#include <string>

namespace testing_support {

// The first line of a child's answer that says the test cannot run here.
constexpr const char* SkipMark = "skip: ";

inline bool Skipped(const std::string& answer) {
  return answer.rfind(SkipMark, 0) == 0;
}

// The body's answer, or why the child did not give one.
inline std::string InChild(const std::function<std::string()>& body) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return std::string("pipe: ") + std::strerror(errno);
  const pid_t child = ::fork();
  if (child < 0) return std::string("fork: ") + std::strerror(errno);
  if (child == 0) {
    ::close(pipeEnds[0]);
    std::string answer;
    try {
      answer = body();
    } catch (const std::exception& e) {
      answer = std::string("exception: ") + e.what();
    }
    for (std::size_t done = 0; done < answer.size();) {
      const ssize_t n = ::write(pipeEnds[1], answer.data() + done, answer.size() - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(pipeEnds[1]);
  std::string answer;
  char buffer[512];
  for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    answer.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(pipeEnds[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFSIGNALED(status)) answer += "child ended by signal " + std::to_string(WTERMSIG(status));
  return answer;
}

// Run as root, becomes the user nobody (permissions bind again); as anyone
// else, stays.  False when that fails.
inline bool BecomeUnprivileged() {
  if (::geteuid() != 0) return true;
  const passwd* nobody = ::getpwnam("nobody");
  return nobody && ::setgroups(0, nullptr) == 0 && ::setgid(nobody->pw_gid) == 0 &&
         ::setuid(nobody->pw_uid) == 0;
}

}  // namespace testing_support
