// The installer with host calls that tests limit through the environment, for what a test
// cannot make real: a small disk, a full disk, a failing call.
//   BIVAK_TEST_FREE_FOLDER, BIVAK_TEST_FREE_BYTES: that folder's file system has that many
//     bytes free (the others report their own).
//   BIVAK_TEST_DISK_BYTES: the disk is full once the program has written that many bytes.
//   BIVAK_TEST_FAIL=open:N, read:N, write:N or close:N, optionally :E after it: the N-th such
//     call fails with errno E (EACCES for an open, EIO for the others when no E is given); a
//     failing close still closes, as Linux does. At the end, standard error gets "calls: C", the
//     number of such calls made (N = 0 fails none and just counts).
//   BIVAK_TEST_END_AT_WRITE=N: the program ends in its N-th write, with exit code 130, as
//     after a quit (Ctrl+C) in the window or terminal.
//   BIVAK_TEST_SIGNAL_AT_WRITE=N:S: the process gets signal S in its N-th write, as from a
//     Ctrl+C or a kill while it runs headless.
//   BIVAK_TEST_LINK_AT_WRITE=N:LINK:TO: a symbolic link LINK to TO is made in the N-th write, as
//     by someone else while the installer copies.
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "installer/install_flow.h"
#include "platform/dos/dos_host_calls.h"
#include "platform/frontends/run_program.h"
#include "platform/text/program.h"

namespace {

using bivak::DosHostCalls;

DosHostCalls real;
std::string free_folder;
std::int64_t free_bytes = 0;
std::int64_t disk_bytes_left = -1;  // -1: no limit
long end_at_write = 0;              // 0: never
long signal_at_write = 0;           // 0: never
int signal_number = 0;
long link_at_write = 0;  // 0: never
std::string link_path;
std::string link_to;
long writes_seen = 0;
std::string fail_kind;
long fail_at = 0;
int fail_error = 0;  // 0: the usual error of the kind
long calls_seen = 0;

bool FailsNow(const char* kind) {
  return fail_kind == kind && ++calls_seen == fail_at;
}

// The errno of a failing call: the one asked for, or `usual`.
int FailError(int usual) {
  return fail_error != 0 ? fail_error : usual;
}

int Open(const char* path, int flags, mode_t mode) {
  if (FailsNow("open")) {
    errno = FailError(EACCES);
    return -1;
  }
  return real.open(path, flags, mode);
}

int OpenAt(int folder, const char* name, int flags, mode_t mode) {
  if (FailsNow("open")) {
    errno = FailError(EACCES);
    return -1;
  }
  return real.open_at(folder, name, flags, mode);
}

ssize_t Read(int descriptor, void* buffer, std::size_t count) {
  if (FailsNow("read")) {
    errno = FailError(EIO);
    return -1;
  }
  return real.read(descriptor, buffer, count);
}

ssize_t Write(int descriptor, const void* buffer, std::size_t count) {
  if (++writes_seen == end_at_write) bivak::ExitProgram(130);
  if (writes_seen == signal_at_write) std::raise(signal_number);
  if (writes_seen == link_at_write && symlink(link_to.c_str(), link_path.c_str()) != 0)
    std::perror("BIVAK_TEST_LINK_AT_WRITE");
  if (FailsNow("write")) {
    errno = FailError(EIO);
    return -1;
  }
  if (disk_bytes_left >= 0) {
    if (disk_bytes_left == 0) {
      errno = ENOSPC;
      return -1;
    }
    if (static_cast<std::int64_t>(count) > disk_bytes_left) count = disk_bytes_left;
  }
  const ssize_t written = real.write(descriptor, buffer, count);
  if (written > 0 && disk_bytes_left >= 0) disk_bytes_left -= written;
  return written;
}

int Close(int descriptor) {
  const int result = real.close(descriptor);
  if (FailsNow("close")) {
    errno = FailError(EIO);
    return -1;
  }
  return result;
}

int FreeSpace(const char* folder, std::int64_t& bytes) {
  if (!free_folder.empty() && free_folder == folder) {
    bytes = free_bytes;
    return 0;
  }
  return real.free_space(folder, bytes);
}

void InstallSeamsFromEnvironment() {
  real = bivak::HostCalls();
  DosHostCalls& calls = bivak::HostCalls();
  if (const char* folder = std::getenv("BIVAK_TEST_FREE_FOLDER")) {
    free_folder = folder;
    const char* bytes = std::getenv("BIVAK_TEST_FREE_BYTES");
    free_bytes = bytes != nullptr ? std::atoll(bytes) : 0;
    calls.free_space = FreeSpace;
  }
  if (const char* bytes = std::getenv("BIVAK_TEST_DISK_BYTES")) disk_bytes_left = std::atoll(bytes);
  if (const char* at = std::getenv("BIVAK_TEST_END_AT_WRITE")) end_at_write = std::atol(at);
  if (const char* at = std::getenv("BIVAK_TEST_SIGNAL_AT_WRITE")) {
    signal_at_write = std::atol(at);
    if (const char* colon = std::strchr(at, ':')) signal_number = std::atoi(colon + 1);
  }
  if (const char* at = std::getenv("BIVAK_TEST_LINK_AT_WRITE")) {
    const std::string setting = at;
    const std::size_t first = setting.find(':');
    const std::size_t second = setting.find(':', first + 1);
    if (first != std::string::npos && second != std::string::npos) {
      link_at_write = std::atol(at);
      link_path = setting.substr(first + 1, second - first - 1);
      link_to = setting.substr(second + 1);
    }
  }
  if (const char* fail = std::getenv("BIVAK_TEST_FAIL")) {
    const char* colon = std::strchr(fail, ':');
    if (colon != nullptr) {
      fail_kind.assign(fail, colon);
      fail_at = std::atol(colon + 1);
      if (const char* error = std::strchr(colon + 1, ':')) fail_error = std::atoi(error + 1);
    }
  }
  calls.open = Open;
  calls.open_at = OpenAt;
  calls.read = Read;
  calls.write = Write;
  calls.close = Close;
}

}  // namespace

int main(int argc, char** argv) {
  InstallSeamsFromEnvironment();
  const int code = bivak::RunProgram(argc, argv, bivak::InstallerMain);
  if (!fail_kind.empty()) std::fprintf(stderr, "calls: %ld\n", calls_seen);
  return code;
}
