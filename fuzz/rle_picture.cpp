// Fuzz target: any bytes as a run-length picture record, drawn at a place the input picks. The
// drawing must read nothing past the record and leave the screen and the drawing colour exactly
// as the kernel's own calls, one Line a run and one PutPixel a literal pixel, leave them.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "pictures/picture_store.h"
#include "platform/graphics/graph.h"
#include "platform/machine/machine.h"
#include "tests/pictures/rle_by_calls.h"

namespace {

using Screen = std::array<std::uint8_t, bivak::kScreenWidth * bivak::kScreenHeight>;

// What a drawing left: the screen, with the drawing colour shown in its last pixel.
template <typename Draw>
void DrawOnto(const Screen& background, Screen& result, Draw&& draw) {
  bivak::Machine().framebuffer = background;
  bivak::SetColor(0);
  draw();
  bivak::Line(bivak::kScreenWidth - 1, bivak::kScreenHeight - 1, bivak::kScreenWidth - 1,
              bivak::kScreenHeight - 1);
  result = bivak::Machine().framebuffer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Screen background, drawn, expected;
  static const bool ready = [] {
    bivak::ResetMachine();
    bivak::Machine().graphics_mode = true;
    // A patterned screen, so that a pixel written where none belongs shows.
    for (std::size_t i = 0; i < background.size(); ++i)
      background[i] = static_cast<std::uint8_t>((i * 7 + i / bivak::kScreenWidth) % 16);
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
  const std::span<const std::uint8_t> record(data, size);
  DrawOnto(background, drawn, [&] { bivak::DrawRlePicture(x, y, record); });
  DrawOnto(background, expected, [&] { bivak::test::DrawRleByKernelCalls(x, y, record); });
  if (drawn != expected) std::abort();
  return 0;
}
