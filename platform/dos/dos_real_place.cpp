// Real host places of DOS paths: links followed by hand where the host's realpath stops (a
// link to nothing yet, a file about to be created), then compared with the drive's folder.
#include "platform/dos/dos_real_place.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <utility>

namespace bivak {
namespace {

// As many links as the host follows in one path before it gives up.
constexpr int kMostLinks = 40;

std::string RealPathOf(const std::string& path) {
  char* real = realpath(path.c_str(), nullptr);
  if (real == nullptr) return {};
  std::string result = real;
  std::free(real);
  return result;
}

std::string Join(const std::string& folder, const std::string& name) {
  return folder == "/" ? "/" + name : folder + "/" + name;
}

struct Parts {
  std::string folder;
  std::string name;
};

Parts Split(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {std::string("."), path};
  return {slash == 0 ? std::string("/") : path.substr(0, slash), path.substr(slash + 1)};
}

struct Located {
  std::string path;  // real, absolute; its last names may not exist yet
  DosError error = kDosPathNotFound;
  bool ok() const { return error == kDosOk; }
};

Located Failed(int host_error) {
  return {{}, host_error == EACCES ? kDosAccessDenied : kDosPathNotFound};
}

// The real place of `path`, which need not exist: links are followed through every existing
// part, and the names below the deepest existing folder are taken as they are.
Located Locate(std::string path, int links_left) {
  while (links_left-- > 0) {
    const std::string real = RealPathOf(path);
    if (!real.empty()) return {real, kDosOk};
    if (errno != ENOENT) return Failed(errno);
    const auto [folder, name] = Split(path);
    if (name.empty() || name == "." || name == "..") return {};
    struct stat info;
    if (lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
      // A link to something missing: go on from where it points.
      std::array<char, PATH_MAX> target{};
      const ssize_t length = readlink(path.c_str(), target.data(), target.size() - 1);
      if (length <= 0) return {};
      const std::string to(target.data(), static_cast<std::size_t>(length));
      path = to.front() == '/' ? to : folder + "/" + to;
      continue;
    }
    Located parent = Locate(folder, links_left);
    if (!parent.ok()) return parent;
    return {Join(parent.path, name), kDosOk};
  }
  return {};  // a loop of links
}

bool Inside(const std::string& path, const std::string& root) {
  if (root == "/") return true;
  return path == root || (path.size() > root.size() && path.compare(0, root.size(), root) == 0 &&
                          path[root.size()] == '/');
}

// The real folder of the place's drive, or empty when it cannot be resolved.
std::string DriveRoot(const ResolvedDosPath& place) {
  return place.drive_folder.empty() ? std::string() : RealPathOf(place.drive_folder);
}

}  // namespace

RealHostPlace RealPlaceInsideDrive(const ResolvedDosPath& resolved) {
  if (resolved.error != kDosOk) return {{}, {}, resolved.error};
  const std::string root = DriveRoot(resolved);
  if (root.empty()) return {{}, {}, kDosInvalidDrive};
  const Located place = Locate(resolved.host_path, kMostLinks);
  if (!place.ok()) return {{}, {}, place.error};
  if (!Inside(place.path, root)) return {{}, {}, kDosAccessDenied};
  auto [folder, name] = Split(place.path);
  RealHostPlace result{std::move(folder), std::move(name), kDosOk};
  struct stat info;
  if (place.path == root) return {{}, {}, kDosAccessDenied};  // the drive itself, no entry of it
  if (stat(result.folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
    return {{}, {}, kDosPathNotFound};
  return result;
}

bool LeadsOutsideItsDrive(const ResolvedDosPath& resolved) {
  if (resolved.error != kDosOk) return false;
  const std::string root = DriveRoot(resolved);
  if (root.empty()) return false;
  const Located place = Locate(resolved.host_path, kMostLinks);
  return place.ok() && !Inside(place.path, root);
}

}  // namespace bivak
