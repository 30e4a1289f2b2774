// The unfinished file's host path, kept where a signal handler can reach it without allocating.
#include "platform/dos/unfinished_file.h"

#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>

namespace bivak {
namespace {

std::array<char, 4096> host_path{};
volatile std::sig_atomic_t noted = 0;

}  // namespace

void NoteUnfinishedFile(std::string_view path) {
  noted = 0;  // a handler never sees a half-written path
  if (path.size() >= host_path.size()) return;
  std::memcpy(host_path.data(), path.data(), path.size());
  host_path[path.size()] = '\0';
  noted = 1;
}

void ForgetUnfinishedFile() {
  noted = 0;
}

void RemoveUnfinishedFileNow() {
  if (noted == 0) return;
  noted = 0;
  unlink(host_path.data());
}

}  // namespace bivak
