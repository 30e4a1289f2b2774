// A strict model of a sixel terminal's screen, for the encoder's tests: it paints what a stream
// of cursor moves, clears and sixel pictures shows, and blanks what such terminals blank, the
// rest of every cell a picture covers in part and the rows of its last sixel below it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace bivak::test {

class SixelTerminalModel {
 public:
  // A colour no sixel picture paints: where the terminal blanked.
  static constexpr std::uint32_t kBlanked = 0xff000000;

  SixelTerminalModel(int columns, int rows, int cell_width, int cell_height);

  // Shows `stream` (CSI row;column H, CSI ... J clears to black, sixel pictures).
  void Show(std::string_view stream);

  std::uint32_t Pixel(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }
  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<std::uint32_t>& pixels() const { return pixels_; }

 private:
  void ShowSixel(std::string_view body);

  int cell_width_, cell_height_, width_, height_;
  int cursor_row_ = 0, cursor_column_ = 0;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace bivak::test
