// The plain drawing of a run-length picture, the reference the tests and the fuzz target hold
// the fast one to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/graphics/graph.h"

namespace bivak::test {

// The drawing step by step through the kernel's own calls: one Line a run, one PutPixel a
// literal pixel, each row only when the record holds it whole, and no Line for a run of no
// pixels.
inline void DrawRleByKernelCalls(int x, int y, std::span<const std::uint8_t> data) {
  const std::size_t size = data.size();
  if (size < 5) return;
  const long width = data[0] | data[1] << 8;
  const long height = data[2] | data[3] << 8;
  std::size_t p = 5;
  for (long row = 0; row < height; ++row) {
    std::size_t end = p + 3;
    for (long covered = 0; covered < width;) {
      if (end >= size) return;
      const std::uint8_t b = data[end];
      const std::size_t bytes = b >= 0x80 ? 2u : 1u + b;
      if (size - end < bytes) return;
      covered += b >= 0x80 ? b - 0x80 : b;
      end += bytes;
    }
    const int r = static_cast<int>(y + row);
    long c = x - 1;
    for (p += 3; p < end;) {
      const std::uint8_t b = data[p];
      if (b >= 0x80) {
        SetColor(data[p + 1]);
        if (b > 0x80) Line(static_cast<int>(c + 1), r, static_cast<int>(c + b - 0x80), r);
        c += b - 0x80;
        p += 2;
      } else {
        for (int k = 1; k <= b; ++k) PutPixel(static_cast<int>(c + k), r, data[p + k]);
        c += b;
        p += 1u + b;
      }
    }
  }
}

}  // namespace bivak::test
