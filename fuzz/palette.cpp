// Fuzz target: any bytes as a palette file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "pictures/palette.h"
#include "platform/machine.h"
#include "platform/program_exit.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "bivak-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) std::filesystem::current_path(pattern);
    bivak::ResetMachine();
    bivak::Machine().graphics_mode = true;
    bivak::PaletteName = std::string_view("FUZZ.PAL");
    return true;
  }();
  (void)ready;
  if (std::FILE* file = std::fopen("FUZZ.PAL", "wb")) {
    std::fwrite(data, 1, size, file);
    std::fclose(file);
  }
  try {
    bivak::LoadPalette();
  } catch (const bivak::ProgramExit&) {
    // a file shorter than 48 bytes is run-time error 100: expected
  }
  return 0;
}
