// Drawing run-length pictures: rows of runs (one Line each) and literals (one PutPixel each).
#include <cstddef>

#include "pictures/picture_store.h"
#include "platform/graph_batch.h"

namespace bivak {

namespace {

constexpr std::size_t kHeaderSize = 5;
constexpr std::size_t kRowPrefixSize = 3;
constexpr std::uint8_t kRunFlag = 0x80;
constexpr std::size_t kIncomplete = static_cast<std::size_t>(-1);

// Colours are four planes on the card: only the low four bits of a byte count.
int ColorOf(std::uint8_t byte) {
  return byte & 0x0F;
}

// Where the row starting at `p` ends, or kIncomplete when the record ends first.
std::size_t RowEnd(std::span<const std::uint8_t> data, std::size_t p, long width) {
  p += kRowPrefixSize;
  long covered = 0;
  while (covered < width) {
    if (p >= data.size()) return kIncomplete;
    const std::uint8_t b = data[p];
    if (b >= kRunFlag) {
      if (data.size() - p < 2) return kIncomplete;
      covered += b - kRunFlag;
      p += 2;
    } else {
      if (data.size() - p < 1u + b) return kIncomplete;
      covered += b;
      p += 1u + b;
    }
  }
  return p;
}

}  // namespace

void DrawRlePicture(int x, int y, std::span<const std::uint8_t> data) {
  if (data.size() < kHeaderSize) return;
  const long width = data[0] | data[1] << 8;
  const long height = data[2] | data[3] << 8;
  const long right = x + width - 1;
  std::size_t p = kHeaderSize;
  // A picture is thousands of small calls: the kernel's inline ones, told to the front-end once.
  DrawingBatch kernel;
  for (long row = 0; row < height; ++row) {
    // Only a row the record holds whole is drawn; the first short one ends the picture.
    const std::size_t end = RowEnd(data, p, width);
    if (end == kIncomplete) return;
    const int r = static_cast<int>(y + row);
    p += kRowPrefixSize;
    long c = x - 1;  // the last column drawn
    while (c < right) {
      const std::uint8_t b = data[p];
      if (b >= kRunFlag) {
        const int length = b - kRunFlag;
        // A run of no pixels draws nothing (Line would still draw its two end points).
        if (length > 0) {
          kernel.SetColor(ColorOf(data[p + 1]));
          kernel.Line(static_cast<int>(c + 1), r, static_cast<int>(c + length), r);
        }
        c += length;
        p += 2;
      } else {
        for (int k = 1; k <= b; ++k) {
          kernel.PutPixel(static_cast<int>(c + k), r, ColorOf(data[p + k]));
        }
        c += b;
        p += 1u + b;
      }
    }
  }
}

}  // namespace bivak
