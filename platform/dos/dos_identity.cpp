// Host identity of DOS paths: the device and inode behind each, not their spelling.
#include "platform/dos/dos_identity.h"

#include <dirent.h>
#include <sys/stat.h>

#include <string>

#include "platform/dos/dos_path.h"

namespace bivak {
namespace {

bool HostIdentity(std::string_view dos_path, struct stat& info) {
  const ResolvedDosPath resolved = ResolveDosPathChecked(dos_path);
  return resolved.error == kDosOk && stat(resolved.host_path.c_str(), &info) == 0;
}

bool Same(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

bool SameHostEntry(std::string_view dos_path_a, std::string_view dos_path_b) {
  struct stat a;
  struct stat b;
  return HostIdentity(dos_path_a, a) && HostIdentity(dos_path_b, b) && Same(a, b);
}

bool SameHostEntryAsOneIn(std::string_view dos_file, std::string_view dos_folder) {
  struct stat file;
  if (!HostIdentity(dos_file, file)) return false;
  const ResolvedDosPath folder = ResolveDosPathChecked(dos_folder);
  if (folder.error != kDosOk) return false;
  DIR* dir = opendir(folder.host_path.c_str());
  if (dir == nullptr) return false;
  bool found = false;
  while (const dirent* entry = readdir(dir)) {
    struct stat info;
    const std::string path = folder.host_path + "/" + entry->d_name;
    if (stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode) && Same(info, file)) {
      found = true;
      break;
    }
  }
  closedir(dir);
  return found;
}

}  // namespace bivak
