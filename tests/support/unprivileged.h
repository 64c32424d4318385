// Running part of a test as an ordinary user. The tests may run as root,
// which passes by permission bits and may give a file any owner, and so
// hides what an ordinary user meets. A test running as root sets its files
// up, then runs the part to be seen in a forked child that has given root
// up for the nobody user (with the supplementary groups asked for); a test
// not running as root skips instead, saying why.
#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <vector>

namespace tg::testing {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

inline bool canDropRoot() { return ::geteuid() == 0; }

// The child's result: what `body` returned (0..124), 125 when root could
// not be given up, 128 + the signal when the child was killed.
inline int runUnprivileged(const std::function<int()>& body, std::vector<gid_t> groups = {}) {
  const pid_t child = ::fork();
  if (child < 0) return 126;
  if (child == 0) {
    if (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(kNoGroup) != 0 || ::setuid(kNobody) != 0)
      ::_exit(125);
    ::_exit(body());
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace tg::testing
