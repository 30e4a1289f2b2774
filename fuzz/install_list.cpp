// Fuzzes the reading of INSTALL.LST and the check of its names.
#include <fcntl.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "installer/install_list.h"
#include "installer/install_state.h"
#include "platform/dos/dos_files.h"
#include "platform/dos/dos_host_calls.h"
#include "platform/machine/settings.h"

namespace {

// Feeds arbitrary bytes to the install list reader by replacing the host's read call, then checks
// the names it stored. ReadInput and the entry point share a cursor over the input, which has to
// be reset before each list is read.
const std::uint8_t* input = nullptr;
std::size_t input_left = 0;

// Reads come from the fuzzer's bytes, in whatever pieces the reader asks for.
ssize_t ReadInput(int, void* buffer, std::size_t count) {
  // With 5 bytes left, a request for 128 gets 5 and the next gets 0, which a reader takes as end
  // of file.
  const std::size_t n = count < input_left ? count : input_left;
  std::memcpy(buffer, input, n);
  input += n;
  input_left -= n;
  return static_cast<ssize_t>(n);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace bivak;
  input = data;
  input_left = size;
  HostCalls().read = ReadInput;
  static const bool mapped = [] {
    Settings settings;
    // The open needs something that exists; its content is irrelevant because reads are replaced.
    settings.drives[0] = "/dev";
    SetCurrentSettings(settings);
    return true;
  }();
  (void)mapped;
  DosFile list;
  if (OpenFileForReading(list, "A:\\NULL") != kDosOk) std::abort();
  if (ReadInstallList(list) != kDosOk) std::abort();
  for (const ShortString& name : InstallFileList) {
    if (name.length > kInstallNameLength) std::abort();
    if (name.view().find('\n') != std::string_view::npos) std::abort();
  }
  const int unsafe = FirstUnsafeListEntry();
  for (int i = 0; i < kInstallFileCount; ++i) {
    const std::string_view name = InstallFileList[i];
    const bool plain = IsPlainFileName(name);
    if (plain && (name.find("..") != name.npos || name.find_first_of(":\\/") != name.npos))
      std::abort();
    // If unsafe is 3, entries 0 to 2 must each be empty or plain.
    if (i < unsafe && !name.empty() && !plain) std::abort();
  }
  RestoreHostCalls();
  return 0;
}
