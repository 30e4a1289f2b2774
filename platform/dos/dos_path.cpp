// DOS drives mapped onto host folders, and DOS paths resolved inside them.
#include "platform/dos/dos_path.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <vector>

#include "platform/base/kamenicky.h"

namespace bivak {
namespace {

// Lower-case partner of a Latin letter; other characters stay as they are.
char32_t FoldLetter(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;    // Latin-1 capitals
  if (c >= 0x100 && c <= 0x137) return c | 1;                // pairs: even capital, odd small
  if (c >= 0x139 && c <= 0x148) return (c & 1) ? c + 1 : c;  // pairs: odd capital, even small
  if (c >= 0x14A && c <= 0x177) return c | 1;
  if (c == 0x178) return 0xFF;  // Ÿ
  if (c >= 0x179 && c <= 0x17E) return (c & 1) ? c + 1 : c;
  return c;
}

bool Exists(const std::string& host_path) {
  struct stat info;
  return lstat(host_path.c_str(), &info) == 0;
}

// The name in `folder` that `name` stands for: itself when it exists, else the first (in
// sorted order) that differs only in case, else `name` unchanged (a file about to be created).
std::string MatchName(const std::string& folder, const std::string& name) {
  if (Exists(folder + "/" + name)) return name;
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return name;
  std::string best;
  bool found = false;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view candidate = entry->d_name;
    if (candidate == "." || candidate == "..") continue;
    if (!SameNameIgnoringCase(candidate, name)) continue;
    if (!found || candidate < best) best = candidate;
    found = true;
  }
  closedir(dir);
  return found ? best : name;
}

}  // namespace

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size())
    if (FoldLetter(DecodeUtf8(a, i)) != FoldLetter(DecodeUtf8(b, j))) return false;
  return i == a.size() && j == b.size();
}

std::string DriveFolder(int drive) {
  if (drive == 0) return ".";
  if (drive < 1 || drive > kDriveCount) return {};
  return CurrentSettings().drives[drive - 1];
}

int DriveOfPath(std::string_view dos_path) {
  if (dos_path.size() < 2 || dos_path[1] != ':') return 0;
  const char letter = dos_path[0];
  if (letter >= 'A' && letter <= 'Z') return letter - 'A' + 1;
  if (letter >= 'a' && letter <= 'z') return letter - 'a' + 1;
  return -1;
}

ResolvedDosPath ResolveDosPathChecked(std::string_view dos_path) {
  const int drive = DriveOfPath(dos_path);
  if (drive < 0) return {{}, {}, kDosInvalidDrive};
  std::string root = DriveFolder(drive);
  if (root.empty()) return {{}, {}, kDosInvalidDrive};
  if (drive != 0) dos_path.remove_prefix(2);
  while (root.size() > 1 && root.back() == '/') root.pop_back();

  // Host names of the components kept so far; ".." only ever removes one of them.
  std::vector<std::string> names;
  std::string folder = root;
  std::size_t start = 0;
  while (start <= dos_path.size()) {
    std::size_t end = dos_path.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = dos_path.size();
    const std::string_view name = dos_path.substr(start, end - start);
    start = end + 1;
    if (name.empty() || name == ".") continue;
    if (name == "..") {
      if (!names.empty()) {
        names.pop_back();
        folder = root;
        for (const std::string& kept : names) folder += "/" + kept;
      }
      continue;
    }
    // Control characters (a NUL above all) make no DOS name and would cut a host path short.
    if (std::any_of(name.begin(), name.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
      return {{}, {}, kDosPathNotFound};
    names.push_back(MatchName(folder, KamenickyToUtf8(name)));
    folder += "/" + names.back();
  }
  return {folder, root, kDosOk};
}

}  // namespace bivak
