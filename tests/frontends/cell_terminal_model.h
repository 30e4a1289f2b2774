// A model of a terminal's character cells for the half-block pictures' tests: it keeps what a
// stream of cursor moves, clears, colours and characters leaves in each cell, and shows the
// cells as pixels the way a terminal draws a font's block glyphs, whose ink seldom fills the
// cell to its top pixel row: there the cell's background shows, a hairline where it differs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bivak::test {

class CellTerminalModel {
 public:
  // Pixel rows a cell is drawn in: two for each half, the top one the glyph may leave.
  static constexpr int kCellPixelRows = 4;

  // `foreground` and `background`: the terminal's own colours (0xRRGGBB), which text without
  // colours, and reversed text, is in.
  CellTerminalModel(int columns, int rows, std::uint32_t foreground, std::uint32_t background);

  // Shows `stream`: CSI row;column H, CSI 2J and CSI K / 2K (in the background set), SGR 0, 7,
  // 27, 30–37, 40–47, 90–97, 100–107, 38;5 / 48;5 (xterm's 256), 38;2 / 48;2 (RGB); UTF-8
  // characters; device control strings (sixel pictures) and operating-system commands leave
  // the cells as they are.
  void Show(std::string_view stream);

  char32_t Character(int column, int row) const { return Cell(column, row).character; }
  // The colour a person sees at the upper (`lower` false) or lower half of a cell.
  std::uint32_t HalfColour(int column, int row, bool lower) const;
  // The colour of one of the cell's kCellPixelRows pixel rows as the terminal draws it.
  std::uint32_t PixelRow(int column, int row, int pixel_row) const;
  // The text of a row, blanks at its end left out.
  std::u32string Text(int row) const;

  int columns() const { return columns_; }
  int rows() const { return rows_; }

 private:
  struct CellState {
    char32_t character = U' ';
    std::uint32_t foreground = 0, background = 0;
  };
  const CellState& Cell(int column, int row) const {
    return cells_[std::size_t(row) * columns_ + column];
  }
  void Sgr(std::string_view parameters);
  void Put(char32_t character);
  std::uint32_t ShownForeground() const { return reverse_ ? background_ : foreground_; }
  std::uint32_t ShownBackground() const { return reverse_ ? foreground_ : background_; }

  int columns_, rows_;
  std::uint32_t default_foreground_, default_background_;
  std::uint32_t foreground_, background_;
  bool reverse_ = false;
  int cursor_row_ = 0, cursor_column_ = 0;
  std::vector<CellState> cells_;
};

// What xterm shows for a colour of its 256 (0xRRGGBB).
std::uint32_t Xterm256(int code);

}  // namespace bivak::test
