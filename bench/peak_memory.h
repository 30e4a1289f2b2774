// The peak resident memory of this process.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace bivak {

// VmHWM, in kB; 0 where the system does not tell. (Not getrusage's ru_maxrss: Linux carries
// that over an exec from the process that started this one, so a large parent shows through.)
inline long PeakResidentKilobytes() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (status == nullptr) return 0;
  long kilobytes = 0;
  char line[256];
  while (std::fgets(line, sizeof line, status) != nullptr) {
    if (std::strncmp(line, "VmHWM:", 6) == 0) {
      kilobytes = std::strtol(line + 6, nullptr, 10);
      break;
    }
  }
  std::fclose(status);
  return kilobytes;
}

}  // namespace bivak
