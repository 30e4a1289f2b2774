// The unfinished file's host path, kept where a signal handler can reach it without allocating.
#include "platform/unfinished_file.h"

#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>

#include "platform/dos_path.h"

namespace bivak {
namespace {

std::array<char, 4096> host_path{};
volatile std::sig_atomic_t noted = 0;

}  // namespace

void NoteUnfinishedFile(std::string_view dos_path) {
  noted = 0;  // a handler never sees a half-written path
  const ResolvedDosPath resolved = ResolveDosPathChecked(dos_path);
  if (resolved.error != kDosOk || resolved.host_path.size() >= host_path.size()) return;
  std::memcpy(host_path.data(), resolved.host_path.c_str(), resolved.host_path.size() + 1);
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
