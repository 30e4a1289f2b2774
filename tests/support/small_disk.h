// A real small file system for one test: a tmpfs of a chosen size mounted on a folder, seen by
// the test process and the programs it starts, in a mount namespace of their own (as root, or
// through an unprivileged user namespace where the host allows one); it can be made read-only.
#pragma once

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

namespace bivak::test {

class SmallDisk {
 public:
  SmallDisk(const std::string& folder, long kilobytes) : folder_(folder) {
    if (!EnterOwnMountNamespace()) return;
    // Nothing mounted here may reach the host's namespace.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      failure_ = std::string("making the mounts private: ") + std::strerror(errno);
      return;
    }
    const std::string options = "size=" + std::to_string(kilobytes) + "k";
    if (mount("bivak-small-disk", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
      failure_ = std::string("mounting a tmpfs: ") + std::strerror(errno);
      return;
    }
    mounted_ = true;
  }
  ~SmallDisk() {
    if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  // Empty when the file system is mounted; else why it could not be.
  const std::string& failure() const { return failure_; }

  // From now on nobody may write on it, root included; false (with failure() set) if refused.
  bool MakeReadOnly() {
    if (!mounted_) return false;
    if (mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0) return true;
    failure_ = std::string("remounting read-only: ") + std::strerror(errno);
    return false;
  }

 private:
  bool EnterOwnMountNamespace() {
    if (unshare(CLONE_NEWNS) == 0) return true;
    const uid_t uid = geteuid();
    const gid_t gid = getegid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
      failure_ = std::string("no mount namespace (needs root or user namespaces): ") +
                 std::strerror(errno);
      return false;
    }
    // Root inside the new user namespace, so that it may mount.
    std::ofstream("/proc/self/setgroups") << "deny";
    std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
    std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
    return true;
  }

  std::string folder_;
  std::string failure_;
  bool mounted_ = false;
};

}  // namespace bivak::test
