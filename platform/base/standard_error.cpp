// Standard error, silenced while a sound device is looked for, and the lines written around it.
#include "platform/base/standard_error.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <string>

namespace bivak {
namespace {

std::mutex& StandardErrorLock() {
  static std::mutex* lock = new std::mutex();  // lives until the process ends
  return *lock;
}

}  // namespace

void WriteErrorLine(std::string_view line) {
  const std::lock_guard hold(StandardErrorLock());
  std::string text(line);
  text += '\n';
  std::fputs(text.c_str(), stderr);
  std::fflush(stderr);
}

void WithStandardErrorSilenced(const std::function<void()>& action) {
  const std::lock_guard hold(StandardErrorLock());
  std::fflush(stderr);
  const int saved_stderr = dup(STDERR_FILENO);
  const int null_device = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (saved_stderr >= 0 && null_device >= 0) dup2(null_device, STDERR_FILENO);
  action();
  std::fflush(stderr);
  if (saved_stderr >= 0) {
    dup2(saved_stderr, STDERR_FILENO);
    close(saved_stderr);
  }
  if (null_device >= 0) close(null_device);
}

}  // namespace bivak
