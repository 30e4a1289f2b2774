// Host identity of DOS paths: the device and inode behind each, not their spelling.
#include "platform/dos_identity.h"

#include <sys/stat.h>

#include "platform/dos_path.h"

namespace bivak {
namespace {

// stat follows symbolic links, so a link yields the identity of its target. `info` is filled only
// when this returns true.
bool HostIdentity(std::string_view dos_path, struct stat& info) {
  const ResolvedDosPath resolved = ResolveDosPathChecked(dos_path);
  return resolved.error == kDosOk && stat(resolved.host_path.c_str(), &info) == 0;
}

}  // namespace

bool SameHostEntry(std::string_view dos_path_a, std::string_view dos_path_b) {
  struct stat a;
  struct stat b;
  if (!HostIdentity(dos_path_a, a) || !HostIdentity(dos_path_b, b)) return false;
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace bivak
