// Fuzz target: any bytes as a palette file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_files.h"
#include "pictures/palette.h"
#include "platform/machine.h"
#include "platform/program_exit.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    bivak::fuzzing::EnterFreshDirectory();
    bivak::ResetMachine();
    bivak::Machine().graphics_mode = true;
    bivak::PaletteName = std::string_view("FUZZ.PAL");
    return true;
  }();
  (void)ready;
  bivak::fuzzing::WriteBytes("FUZZ.PAL", data, size);
  try {
    bivak::LoadPalette();
  } catch (const bivak::ProgramExit&) {
    // a file shorter than 48 bytes is run-time error 100: expected
  }
  return 0;
}
