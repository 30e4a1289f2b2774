// Drive C: of the browser edition lives in the browser's storage: the disk gets a size of its
// own (at most what the browser will keep, as the page finds it), so that its free space is a
// fixed figure and a full disk fails a write as a full host disk does. A written file is handed
// to the browser's storage when it is closed, so a write the browser refuses fails that close.
#include <emscripten.h>
#include <errno.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

#include "platform/dos_host_calls.h"
#include "platform/frontends/web_parts.h"

// The page keeps what the program changed on its disk; 0 when the browser has taken it.
// clang-format off
EM_JS(int, bivak_web_keep_disk, (), {
  return Asyncify.handleSleep(function(wake) { Module.bivakHost.keepDisk(wake); });
});
// clang-format on

namespace bivak {
namespace {

std::string disk_root;
int (*host_close)(int) = nullptr;
std::set<int> written;  // descriptors written since they were opened
std::int64_t disk_size = 0;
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

int DiskFreeSpace(const char* folder, std::int64_t& bytes) {
  if (!OnDisk(folder)) return host_free_space(folder, bytes);
  bytes = std::max<std::int64_t>(0, disk_size - UsedBytes());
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
  if (bivak_web_keep_disk() != 0) {
    errno = ENOSPC;
    return -1;
  }
  return 0;
}

}  // namespace

void LimitWebDisk(const std::string& root, std::int64_t bytes) {
  disk_root = root;
  disk_size = bytes;
  if (HostCalls().free_space != DiskFreeSpace) host_free_space = HostCalls().free_space;
  if (HostCalls().close != DiskClose) host_close = HostCalls().close;
  HostCalls().free_space = DiskFreeSpace;
  HostCalls().write = DiskWrite;
  HostCalls().close = DiskClose;
}

}  // namespace bivak
