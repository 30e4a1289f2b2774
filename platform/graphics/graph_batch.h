// Drawing many small kernel calls in one go (Line, PutPixel, SetColor), and whole decoded rows,
// as a run-length picture makes them: inline, with the drawing told to the front-end once when
// the batch ends.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/machine/machine.h"

namespace bivak {

// The kernel's own inline primitives, which the batch draws with.

// Sets one pixel when it lies on the screen (colour taken as 0..15).
inline void PlotClipped(MachineState& machine, int x, int y, int color) {
  if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return;
  machine.framebuffer[static_cast<std::size_t>(y) * kScreenWidth + x] =
      static_cast<std::uint8_t>(color & 15);
}

// A coordinate as the kernel takes it: a signed 16-bit integer.
inline int Coordinate(int value) {
  return static_cast<std::int16_t>(value);
}

// Fills `count` pixels from `pixel` on with `color`, with overlapping 16- and 8-byte stores.
// A span of 16 to 128 pixels (a picture's run) always takes eight stores, the last ones
// repeating the end, so its length decides no branch; a library or `rep stos` fill costs more
// to start than such a run takes.
inline void FillPixels(std::uint8_t* pixel, std::size_t count, std::uint8_t color) {
  const std::uint64_t word = 0x0101010101010101ull * color;
  const std::uint64_t pair[2] = {word, word};
  if (count >= 16 && count <= 128) {
    for (std::size_t i = 0; i < 128; i += 16)
      std::memcpy(pixel + std::min(i, count - 16), pair, 16);
  } else if (count > 128) {
    for (std::size_t i = 0; i + 16 < count; i += 16) std::memcpy(pixel + i, pair, 16);
    std::memcpy(pixel + count - 16, pair, 16);
  } else if (count >= 8) {
    std::memcpy(pixel, &word, 8);
    std::memcpy(pixel + count - 8, &word, 8);
  } else {
    for (std::size_t i = 0; i < count; ++i) pixel[i] = color;
  }
}

// The line from (x1, y) to (x2, y), both ends included, in either direction: the part on the
// screen filled at once. Gives its cost, every point of the line, or 0 when it lies wholly
// beside the screen (as the general line).
inline int DrawHorizontalLine(MachineState& machine, int x1, int x2, int y, int color) {
  if (x1 > x2) std::swap(x1, x2);
  if (y < 0 || y >= kScreenHeight || x2 < 0 || x1 >= kScreenWidth) return 0;
  const int from = std::max(x1, 0);
  const int to = std::min(x2, kScreenWidth - 1);
  const int count = to - from + 1;
  FillPixels(&machine.framebuffer[static_cast<std::size_t>(y) * kScreenWidth + from],
             static_cast<std::size_t>(count), static_cast<std::uint8_t>(color & 15));
  return x2 - x1 + 1;
}

// Any line of already 16-bit coordinates, clipped; gives its cost (see DrawHorizontalLine).
// Declared noexcept so that a batch, whose end is a destructor, calls it directly: in the web
// build a call that might throw past a destructor goes through a JavaScript trampoline.
int DrawLine(MachineState& machine, int x1, int y1, int x2, int y2, int color) noexcept;

// Copies `count` bytes with the library's copy. Out of line on purpose: where the compiler sees
// how long a row can be, it inlines the copy as a string move, which costs more to start than a
// row takes. Noexcept for the reason DrawLine is.
void CopyPixels(std::uint8_t* to, const std::uint8_t* from, std::size_t count) noexcept;

// Puts `count` pixels of colours 0..15 on row `y` from column `x` on, in one copy; the part
// beside the screen is left out.
inline void PutPixelRow(MachineState& machine, int x, int y, const std::uint8_t* pixels,
                        long count) {
  if (y < 0 || y >= kScreenHeight || x >= kScreenWidth) return;
  if (x < 0) {
    pixels -= x;
    count += x;
    x = 0;
  }
  count = std::min<long>(count, kScreenWidth - x);
  if (count <= 0) return;
  CopyPixels(&machine.framebuffer[static_cast<std::size_t>(y) * kScreenWidth + x], pixels,
             static_cast<std::size_t>(count));
}

// Starts a DrawingBatch: gives the drawing colour set now.
int BeginDrawingBatch();

// Ends a DrawingBatch: the colour it left set, and its drawing told to the front-end.
void EndDrawingBatch(int color, bool drew, long long cost);

// Many small kernel calls in one go, as a run-length picture makes them: Line, PutPixel and
// SetColor exactly as the kernel's own, inline, with the drawing told to the front-end once,
// when the batch ends. Nothing may show the screen while a batch is open.
class DrawingBatch {
 public:
  DrawingBatch() : machine_(Machine()), color_(BeginDrawingBatch()) {}
  ~DrawingBatch() { EndDrawingBatch(color_, drew_, cost_); }
  DrawingBatch(const DrawingBatch&) = delete;
  DrawingBatch& operator=(const DrawingBatch&) = delete;

  void SetColor(int color) { color_ = color & 15; }

  // Gives the line's cost.
  int Line(int x1, int y1, int x2, int y2) {
    x1 = Coordinate(x1);
    y1 = Coordinate(y1);
    x2 = Coordinate(x2);
    y2 = Coordinate(y2);
    const int cost = y1 == y2 ? DrawHorizontalLine(machine_, x1, x2, y1, color_)
                              : DrawLine(machine_, x1, y1, x2, y2, color_);
    cost_ += cost;
    drew_ = true;
    return cost;
  }

  // A row of pixels put on the screen at once (see PutPixelRow), costed as `cost` PutPixels:
  // the calls the row stands for.
  void PutRow(int x, int y, const std::uint8_t* pixels, long count, long long cost) {
    PutPixelRow(machine_, x, y, pixels, count);
    cost_ += cost;
    drew_ = true;
  }

  void PutPixel(int x, int y, int color) {
    PlotClipped(machine_, Coordinate(x), Coordinate(y), color);
    ++cost_;
    drew_ = true;
  }

  // Drawing that stands on the screen already, charged with the batch as if drawn again: the
  // earlier letters of a caption typed on.
  void Charge(long long cost) {
    cost_ += cost;
    drew_ = drew_ || cost > 0;
  }

 private:
  MachineState& machine_;
  int color_;
  bool drew_ = false;
  long long cost_ = 0;
};

}  // namespace bivak
