// Fuzz target: the console's line reader over arbitrary key streams (control keys, extended
// keys, Backspace at every place, over-long lines, history keys).
#include <cstdint>
#include <cstdlib>

#include "platform/machine/machine.h"
#include "platform/text/console.h"
#include "platform/text/program_exit.h"
#include "tests/support/fake_frontend.h"

namespace bivak {
namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace
}  // namespace bivak

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace bivak;
  // Keys from the fuzzer's bytes; nothing else is kept.
  test::InstallFakeFrontend({reinterpret_cast<const char*>(data), size}).recording = false;
  try {
    for (;;) {
      ShortString line;
      ReadLine(line);
      Check(line.length <= kMaxTypedLine);
      for (char c : line.view()) Check(static_cast<std::uint8_t>(c) >= 32);
      const MachineState& machine = Machine();
      Check(machine.cursor_column == 0 && machine.cursor_row >= 0 &&
            machine.cursor_row < kTextRows);
    }
  } catch (const ProgramExit& exit) {
    Check(exit.code == 66);
  }
  return 0;
}
