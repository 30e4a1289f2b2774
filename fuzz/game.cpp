// Fuzz target: whole games of the adventure played from a random key stream, through the real
// dispatcher, title, command reader, locations, endings, play-again prompt and slide show.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "game/flow.h"
#include "platform/frontend.h"
#include "platform/machine.h"
#include "platform/program_exit.h"

namespace bivak {
namespace {

// Keys from the fuzzer's bytes, one at a time; virtual time; the output is thrown away.
class FuzzKeys : public Frontend {
 public:
  const std::uint8_t* next = nullptr;
  const std::uint8_t* end = nullptr;
  std::uint64_t clock = 0;
  void PollKeys() override {
    if (Machine().keys.empty() && next < end) Machine().keys.Push(*next++);
  }
  bool WaitForKey() override {
    PollKeys();
    return !Machine().keys.empty();
  }
  void Sleep(int ms) override { clock += static_cast<std::uint64_t>(ms); }
  std::uint64_t Now() override { return clock; }
};

// The slide show reads the driver, fonts and pictures from the data folder of the build
// (next to the fuzz folder), as the game finds them in its own folder.
bool EnterDataFolder() {
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) std::filesystem::current_path(exe.parent_path().parent_path() / "data", error);
  return !error;
}

}  // namespace
}  // namespace bivak

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace bivak;
  static const bool in_data = EnterDataFolder();
  (void)in_data;
  static char program_name[] = "game";
  static char* arguments[] = {program_name, nullptr};
  SetProgramArguments(1, arguments);
  ResetMachine();
  auto frontend = std::make_unique<FuzzKeys>();
  frontend->next = data;
  frontend->end = data + size;
  SetCurrentFrontend(std::move(frontend));
  try {
    GameMain();
    std::abort();  // the dispatcher never returns: every way out is a program exit
  } catch (const ProgramExit& exit) {
    // 0 after the farewell, 66 when the keys run out; nothing else can end a game.
    if (exit.code != 0 && exit.code != 66) std::abort();
  }
  SetCurrentFrontend(nullptr);
  return 0;
}
