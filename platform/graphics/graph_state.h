// The graphics kernel's own state and helpers, shared by its files (the programs use
// platform/graphics/graph.h and platform/graphics/graph_batch.h).
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/graph_batch.h"
#include "platform/machine/machine.h"

namespace bivak {

struct GraphState {
  int result = 0;  // of the last InitGraph
  int color = 15;
  int fill_pattern = 1;
  int fill_color = 15;
  int font = 0;  // 0 the 8 x 8 bitmap font
  int text_size = 1;
  std::string driver_path;  // DOS directory of the driver and fonts
};

// The kernel's state, made on first use. Never inlined, as Machine().
[[gnu::noinline]] GraphState& Graph() noexcept;

// GraphResult values.
inline constexpr int kGraphOk = 0;
inline constexpr int kGraphNotDetected = -2;
inline constexpr int kGraphFileNotFound = -3;
inline constexpr int kGraphInvalidDriver = -4;

// Tells the front-end that `cost` pixels were drawn and the screen changed. Never inlined: the
// web build names it as a call that never waits, which keeps its callers' drawing loops free of
// the code that lets a wait give the browser its thread (the front-end's call is indirect).
[[gnu::noinline]] void NoteDrawing(int cost);

// The line from (x, y1) to (x, y2) in the same way.
inline int DrawVerticalLine(MachineState& machine, int x, int y1, int y2, int color) {
  if (y1 > y2) std::swap(y1, y2);
  if (x < 0 || x >= kScreenWidth || y2 < 0 || y1 >= kScreenHeight) return 0;
  const int to = std::min(y2, kScreenHeight - 1);
  std::uint8_t* pixel =
      &machine.framebuffer[static_cast<std::size_t>(std::max(y1, 0)) * kScreenWidth + x];
  for (int y = std::max(y1, 0); y <= to; ++y, pixel += kScreenWidth)
    *pixel = static_cast<std::uint8_t>(color & 15);
  return y2 - y1 + 1;
}

// Reads the whole file `name` of the driver directory, at most `max_bytes`; false when it
// cannot be opened or read, or is longer.
bool ReadDriverDirectoryFile(const char* name, int max_bytes, std::vector<std::uint8_t>& bytes);

// Forgets the fonts loaded so far (InitGraph reads them anew from its path).
void ForgetLoadedFonts();

}  // namespace bivak
