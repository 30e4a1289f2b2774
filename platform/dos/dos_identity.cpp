// Host identity of resolved DOS paths: the device and inode behind each, not their spelling.
#include "platform/dos/dos_identity.h"

#include <dirent.h>
#include <sys/stat.h>

#include <string>

namespace bivak {
namespace {

// Follows links, so a link has the identity of what it points to and a dangling one has none; read
// `info` only after true.
bool HostIdentity(const ResolvedDosPath& place, struct stat& info) {
  return place.error == kDosOk && stat(place.host_path.c_str(), &info) == 0;
}

bool Same(const struct stat& a, const struct stat& b) {
  // Inode numbers are unique only within one device, so both fields must match.
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

bool SameHostEntry(const ResolvedDosPath& a, const ResolvedDosPath& b) {
  struct stat a_info;
  struct stat b_info;
  return HostIdentity(a, a_info) && HostIdentity(b, b_info) && Same(a_info, b_info);
}

bool SameHostEntryAsOneIn(const ResolvedDosPath& place, const ResolvedDosPath& folder) {
  struct stat file;
  if (!HostIdentity(place, file)) return false;
  if (folder.error != kDosOk) return false;
  DIR* dir = opendir(folder.host_path.c_str());
  // A folder that cannot be opened gives the same answer as one without a match.
  if (dir == nullptr) return false;
  bool found = false;
  while (const dirent* entry = readdir(dir)) {
    struct stat info;
    const std::string path = folder.host_path + "/" + entry->d_name;
    // The directory test also drops "." and ".."; an entry whose stat fails, such as a dangling
    // link, is passed over.
    if (stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode) && Same(info, file)) {
      found = true;
      break;
    }
  }
  closedir(dir);
  return found;
}

}  // namespace bivak
