// The graphics kernel's own state, shared by its files (the programs use platform/graph.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/machine.h"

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

GraphState& Graph();

// GraphResult values.
inline constexpr int kGraphOk = 0;
inline constexpr int kGraphNotDetected = -2;
inline constexpr int kGraphFileNotFound = -3;
inline constexpr int kGraphInvalidDriver = -4;

// Sets one pixel when it lies on the screen (colour taken as 0..15).
inline void PlotClipped(MachineState& machine, int x, int y, int color) {
  if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return;
  machine.framebuffer[static_cast<std::size_t>(y) * kScreenWidth + x] =
      static_cast<std::uint8_t>(color & 15);
}

// Tells the front-end that `cost` pixels were drawn and the screen changed.
void NoteDrawing(int cost);

// A coordinate as the kernel takes it: a signed 16-bit integer.
inline int Coordinate(int value) {
  return static_cast<std::int16_t>(value);
}

// Reads the whole file `name` of the driver directory, at most `max_bytes`; false when it
// cannot be opened or read, or is longer.
bool ReadDriverDirectoryFile(const char* name, int max_bytes, std::vector<std::uint8_t>& bytes);

// Forgets the fonts loaded so far (InitGraph reads them anew from its path).
void ForgetLoadedFonts();

}  // namespace bivak
