// Fuzz target: any bytes as a palette file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/file_target.h"
#include "pictures/palette.h"
#include "platform/text/program_exit.h"
#include "tests/support/temp_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    bivak::fuzz::EnterFreshFolderInGraphicsMode();
    bivak::PaletteName = std::string_view("FUZZ.PAL");
    return true;
  }();
  (void)ready;
  bivak::test::WriteWholeFile("FUZZ.PAL", {reinterpret_cast<const char*>(data), size});
  try {
    bivak::LoadPalette();
  } catch (const bivak::ProgramExit&) {
    // a file shorter than 48 bytes is run-time error 100: expected
  }
  return 0;
}
