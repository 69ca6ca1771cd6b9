// SPDX-License-Identifier: MIT
#pragma once

#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

namespace zq::testing {

// Exit status of a child that could not set itself up as asked.
inline constexpr int CHILD_NOT_SET_UP = 77;

// Runs the step in a child process: what the step returns, or nothing when the child exited
// with CHILD_NOT_SET_UP.
inline std::optional<std::string> inChild(const std::function<std::string()>& step) {
  std::array<int, 2> pipeEnds{};
  if (pipe(pipeEnds.data()) != 0) {
    return std::nullopt;
  }
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    const std::string said = step();
    const bool written =
        write(pipeEnds[1], said.data(), said.size()) == static_cast<ssize_t>(said.size());
    _exit(written ? 0 : 1);
  }
  close(pipeEnds[1]);
  std::string said;
  std::array<char, 4096> buffer{};
  for (ssize_t got = 0; (got = read(pipeEnds[0], buffer.data(), buffer.size())) > 0;) {
    said.append(buffer.data(), static_cast<std::size_t>(got));
  }
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == CHILD_NOT_SET_UP) {
    return std::nullopt;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return "the child process failed";
  }
  return said;
}

// Runs the step in a child process with a user and a mount namespace of its own, where it may
// mount without privileges: a folder seen read-only, or a small file system that fills, which
// a mode cannot give a test run as root. What the step returns, or nothing where the system
// gives no such namespaces.
inline std::optional<std::string> inOwnMounts(const std::function<std::string()>& step) {
  const uid_t uid = geteuid();
  const gid_t gid = getegid();
  return inChild([&] {
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
      _exit(CHILD_NOT_SET_UP);
    }
    std::ofstream("/proc/self/setgroups") << "deny";
    std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
    std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
    // Mounts made here stay here.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      _exit(CHILD_NOT_SET_UP);
    }
    return step();
  });
}

// Runs the step in a child process as a user whom a file's mode binds: as the test's own user,
// or when the test runs as root as `owner`, to whom the test gives its files.
inline std::optional<std::string> asBoundByModes(uid_t owner,
                                                 const std::function<std::string()>& step) {
  return inChild([&] {
    if (geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(owner) != 0 || setuid(owner) != 0)) {
      _exit(CHILD_NOT_SET_UP);
    }
    return step();
  });
}

// Inside inOwnMounts: the folder as a read-only view of itself.
inline bool mountReadOnly(const std::string& folder) {
  return mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
         mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

// Inside inOwnMounts: a file system of that many KiB on the folder, in memory.
inline bool mountSmall(const std::string& folder, int kibibytes) {
  const std::string size = "size=" + std::to_string(kibibytes) + "k";
  return mount("zq-test", folder.c_str(), "tmpfs", 0, size.c_str()) == 0;
}

}  // namespace zq::testing
