// Fuzz target: whole games of the adventure played from a random key stream, through the real
// dispatcher, title, command reader, locations, endings, play-again prompt and slide show.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "game/flow.h"
#include "platform/machine/machine.h"
#include "platform/text/program_exit.h"
#include "tests/support/fake_frontend.h"

namespace bivak {
namespace {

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
  // Keys from the fuzzer's bytes, one at a time; virtual time; the output is thrown away.
  test::InstallFakeFrontend({reinterpret_cast<const char*>(data), size}).recording = false;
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
