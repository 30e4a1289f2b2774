// Drive C: of the browser edition lives in the browser's storage: the disk gets a size of its
// own (at most what the browser will keep, as the page finds it), so that its free space is a
// fixed figure and a full disk fails a write as a full host disk does. A written file is handed
// to the browser's storage when it is written out or closed, and a rename on C: when it is made,
// so a write the browser refuses fails that call. The page hands them over, never Emscripten's
// own write-out: it waits for ever on a write the browser refuses at its commit.
#include <emscripten.h>
#include <errno.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>

#include "platform/dos/dos_host_calls.h"
#include "platform/frontends/web/web_parts.h"

// The page keeps what the program changed on its disk; 0 when the browser has taken it.
// clang-format off
EM_JS(int, bivak_web_keep_disk, (), {
  return Asyncify.handleSleep(function(wake) { Module.bivakHost.keepDisk(wake); });
});
// The program asked for the free space of a disk that the browser's room made smaller than the
// disk would be: the page tells the player why, and what to do.
EM_JS(void, bivak_web_disk_small, (double size, double free), {
  Module.bivakHost.diskSmall(size, free);
});
// clang-format on

namespace bivak {
namespace {

std::string disk_root;
int (*host_close)(int) = nullptr;
int (*host_sync)(int) = nullptr;
int (*host_rename_at)(int, const char*, const char*) = nullptr;
std::set<int> written;  // descriptors written since they were opened or last kept
std::int64_t disk_size = 0;
bool disk_cut_by_browser = false;
int (*host_free_space)(const char*, std::int64_t&) = nullptr;

// Bytes held by the files under the disk's root.
std::int64_t UsedBytes() {
  std::int64_t used = 0;
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(disk_root, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    std::error_code size_error;
    if (it->is_regular_file(size_error)) {
      const auto size = it->file_size(size_error);
      if (!size_error) used += static_cast<std::int64_t>(size);
    }
  }
  return used;
}

bool OnDisk(const char* folder) {
  const std::string path = std::filesystem::weakly_canonical(folder).string();
  return path == disk_root || path.rfind(disk_root + "/", 0) == 0;
}

// Whether the file or folder open as `descriptor` is on the disk.
bool DescriptorOnDisk(int descriptor) {
  std::array<char, 4096> path{};
  const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
  const ssize_t length = readlink(link.c_str(), path.data(), path.size() - 1);
  return length > 0 && OnDisk(path.data());
}

// Hands what the program changed on the disk to the browser's storage: 0, or -1 with ENOSPC
// when the browser refuses it.
int KeepDisk() {
  if (bivak_web_keep_disk() == 0) return 0;
  errno = ENOSPC;
  return -1;
}

int DiskFreeSpace(const char* folder, std::int64_t& bytes) {
  if (!OnDisk(folder)) return host_free_space(folder, bytes);
  bytes = std::max<std::int64_t>(0, disk_size - UsedBytes());
  if (disk_cut_by_browser)
    bivak_web_disk_small(static_cast<double>(disk_size), static_cast<double>(bytes));
  return 0;
}

// The only files the programs write in the browser are on C:.
ssize_t DiskWrite(int descriptor, const void* buffer, std::size_t count) {
  if (UsedBytes() + static_cast<std::int64_t>(count) > disk_size) {
    errno = ENOSPC;
    return -1;
  }
  written.insert(descriptor);
  return ::write(descriptor, buffer, count);
}

int DiskClose(int descriptor) {
  const bool was_written = written.erase(descriptor) > 0;
  const int result = host_close(descriptor);
  if (result != 0 || !was_written) return result;
  return KeepDisk();
}

// A file on the disk is written out by keeping it in the browser's storage.
int DiskSync(int descriptor) {
  if (!DescriptorOnDisk(descriptor)) return host_sync(descriptor);
  if (KeepDisk() != 0) return -1;
  written.erase(descriptor);  // kept: its close has nothing more to hand over
  return 0;
}

// A rename on the disk stands once the browser keeps it.
int DiskRenameAt(int folder, const char* from, const char* to) {
  const int result = host_rename_at(folder, from, to);
  if (result != 0 || !DescriptorOnDisk(folder)) return result;
  return KeepDisk();
}

}  // namespace

void LimitWebDisk(const std::string& root, std::int64_t bytes, bool cut_by_browser) {
  disk_root = root;
  disk_size = bytes;
  disk_cut_by_browser = cut_by_browser;
  if (HostCalls().free_space != DiskFreeSpace) host_free_space = HostCalls().free_space;
  if (HostCalls().close != DiskClose) host_close = HostCalls().close;
  if (HostCalls().sync != DiskSync) host_sync = HostCalls().sync;
  if (HostCalls().rename_at != DiskRenameAt) host_rename_at = HostCalls().rename_at;
  HostCalls().free_space = DiskFreeSpace;
  HostCalls().write = DiskWrite;
  HostCalls().close = DiskClose;
  HostCalls().sync = DiskSync;
  HostCalls().rename_at = DiskRenameAt;
}

}  // namespace bivak
