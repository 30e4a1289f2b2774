// Fuzz target: the console's line reader over arbitrary key streams (control keys, extended
// keys, Backspace at every place, over-long lines, history keys).
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "platform/console.h"
#include "platform/frontend.h"
#include "platform/machine.h"
#include "platform/program_exit.h"

namespace bivak {
namespace {

// Keys from the fuzzer's bytes; nothing else is kept.
class FuzzKeys : public Frontend {
 public:
  const std::uint8_t* next = nullptr;
  const std::uint8_t* end = nullptr;
  void PollKeys() override {
    if (Machine().keys.empty() && next < end) Machine().keys.Push(*next++);
  }
  bool WaitForKey() override {
    PollKeys();
    return !Machine().keys.empty();
  }
  void Sleep(int ms) override { Machine().clock_ms += static_cast<std::uint64_t>(ms); }
  std::uint64_t Now() override { return Machine().clock_ms; }
};

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace
}  // namespace bivak

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace bivak;
  ResetMachine();
  auto frontend = std::make_unique<FuzzKeys>();
  frontend->next = data;
  frontend->end = data + size;
  SetCurrentFrontend(std::move(frontend));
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
