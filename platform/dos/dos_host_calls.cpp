// The real host calls under the DOS file services.
#include "platform/dos/dos_host_calls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace bivak {
namespace {

int HostOpen(const char* path, int flags, mode_t mode) {
  return ::open(path, flags, mode);
}

int HostOpenAt(int folder, const char* name, int flags, mode_t mode) {
  return ::openat(folder, name, flags, mode);
}

int HostRenameAt(int folder, const char* from, const char* to) {
  return ::renameat(folder, from, folder, to);
}

int HostFreeSpace(const char* folder, std::int64_t& bytes) {
  struct statvfs info;
  if (::statvfs(folder, &info) != 0) return errno;
  // 64-bit: no overflow on large disks, unlike the 2 GB of the period.
  bytes = static_cast<std::int64_t>(info.f_bavail) * static_cast<std::int64_t>(info.f_frsize);
  return 0;
}

constexpr DosHostCalls kRealCalls = {HostOpen,      HostOpenAt, ::read,   ::write,      ::close,
                                     HostFreeSpace, ::mkdir,    ::unlink, HostRenameAt, ::fsync};

DosHostCalls calls = kRealCalls;

}  // namespace

DosHostCalls& HostCalls() {
  return calls;
}

void RestoreHostCalls() {
  calls = kRealCalls;
}

}  // namespace bivak
