// The host calls under the DOS file services, in one table so tests can make any of them fail.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>

namespace bivak {

struct DosHostCalls {
  int (*open)(const char* path, int flags, mode_t mode);
  // Opens `name` in the folder open as `folder`.
  int (*open_at)(int folder, const char* name, int flags, mode_t mode);
  ssize_t (*read)(int descriptor, void* buffer, std::size_t count);
  ssize_t (*write)(int descriptor, const void* buffer, std::size_t count);
  int (*close)(int descriptor);
  // Free bytes of the file system holding `folder`; 0 or an errno value.
  int (*free_space)(const char* folder, std::int64_t& bytes);
  int (*make_directory)(const char* path, mode_t mode);
  int (*remove_file)(const char* path);
  // Renames `from` to `to`, both names in the folder open as `folder`, replacing `to`.
  int (*rename_at)(int folder, const char* from, const char* to);
  // Writes what the host still holds of the file out to its disk.
  int (*sync)(int descriptor);
};

// The calls in use. The programs never change them; tests replace entries and then call
// RestoreHostCalls.
DosHostCalls& HostCalls();

// Back to the real host calls.
void RestoreHostCalls();

}  // namespace bivak
