// Fuzzes the resolution of DOS paths: whatever the path, a resolved one stays in its drive.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/dos/dos_path.h"
#include "platform/machine/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace bivak;
  // Every drive is a folder that does not exist, so nothing on the host is matched or touched.
  static const bool mapped = [] {
    Settings settings;
    for (int drive = 0; drive < kDriveCount; ++drive)
      settings.drives[drive] =
          std::string("/nonexistent/bivak-fuzz-") + static_cast<char>('A' + drive);
    SetCurrentSettings(settings);
    return true;
  }();
  (void)mapped;
  const std::string_view path(reinterpret_cast<const char*>(data), size);
  const ResolvedDosPath resolved = ResolveDosPathChecked(path);
  if (resolved.error != 0) {
    if (!resolved.host_path.empty()) std::abort();
    return 0;
  }
  const int drive = DriveOfPath(path);
  const std::string root = DriveFolder(drive);
  const std::string& host = resolved.host_path;
  if (host.compare(0, root.size(), root) != 0) std::abort();
  if (host.size() > root.size() && host[root.size()] != '/') std::abort();
  // No ".." or "." component survives, and no NUL cuts the host path short.
  if (host.find('\0') != std::string::npos) std::abort();
  for (std::size_t start = root.size(); start < host.size();) {
    const std::size_t end = std::min(host.find('/', start + 1), host.size());
    const std::string_view name(host.data() + start + 1, end - start - 1);
    if (name == ".." || name == "." || name.empty()) std::abort();
    start = end;
  }
  return 0;
}
