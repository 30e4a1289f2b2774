// A strict model of a sixel terminal's screen, for the encoder's tests: it paints what a stream
// of cursor moves, clears and sixel pictures shows, and blanks what such terminals blank, the
// rest of every cell a picture covers in part and the rows of its last sixel below it. A
// picture larger than the terminal takes, or using a colour register it lacks, is dropped
// without a trace, as xterm drops it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace bivak::test {

class SixelTerminalModel {
 public:
  // A colour no sixel picture paints: where the terminal blanked.
  static constexpr std::uint32_t kBlanked = 0xff000000;

  // `max_width` x `max_height`: the largest picture it takes (0: any); `registers`: its colour
  // registers.
  SixelTerminalModel(int columns, int rows, int cell_width, int cell_height, int max_width = 0,
                     int max_height = 0, int registers = 256);

  // Shows `stream` (CSI row;column H, CSI ... J clears to black, sixel pictures).
  void Show(std::string_view stream);

  std::uint32_t Pixel(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }
  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<std::uint32_t>& pixels() const { return pixels_; }
  // The pictures shown, and those dropped.
  int shown() const { return shown_; }
  int dropped() const { return dropped_; }
  // The widest picture sent, shown or not.
  int widest() const { return widest_; }

 private:
  void ShowSixel(std::string_view body);

  int cell_width_, cell_height_, width_, height_;
  int max_width_, max_height_, registers_;
  int shown_ = 0, dropped_ = 0, widest_ = 0;
  int cursor_row_ = 0, cursor_column_ = 0;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace bivak::test
