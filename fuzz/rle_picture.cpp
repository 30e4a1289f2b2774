// Fuzz target: any bytes as a run-length picture record, drawn at a place the input picks.
#include <cstddef>
#include <cstdint>
#include <span>

#include "pictures/picture_store.h"
#include "platform/machine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    bivak::ResetMachine();
    bivak::Machine().graphics_mode = true;
    return true;
  }();
  (void)ready;
  // The first two bytes choose the origin, partly off the screen; the rest is the record.
  int x = 0, y = 0;
  if (size >= 2) {
    x = static_cast<std::int8_t>(data[0]) * 6;
    y = static_cast<std::int8_t>(data[1]) * 4;
    data += 2;
    size -= 2;
  }
  bivak::DrawRlePicture(x, y, std::span<const std::uint8_t>(data, size));
  return 0;
}
