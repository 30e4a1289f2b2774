// The graphics screen of the terminal front-end as a sixel picture, for terminals that show
// them: scaled to the terminal's pixels at 4:3 and centred.
#include <algorithm>
#include <string>

#include "platform/frontends/sixel.h"
#include "platform/frontends/terminal_parts.h"

namespace bivak {
namespace {

// Cells of a terminal that does not tell its pixels: a VGA's.
constexpr int kGuessedCellWidth = 8;
constexpr int kGuessedCellHeight = 16;

}  // namespace

TerminalSixelPicture::TerminalSixelPicture(int pixel_width, int pixel_height, int columns, int rows)
    : cell_width_(kGuessedCellWidth), cell_height_(kGuessedCellHeight) {
  if (pixel_width > 0 && pixel_height > 0 && columns > 0 && rows > 0) {
    cell_width_ = std::max(1, pixel_width / columns);
    cell_height_ = std::max(1, pixel_height / rows);
  }
}

std::string TerminalSixelPicture::Update(const MachineState& machine, int columns, int rows) {
  std::string out;
  if (columns < 1 || rows < 2) return out;
  const int room_width = columns * cell_width_;
  const int room_height = (rows - 1) * cell_height_;
  const int width = std::max(4, std::min(room_width, room_height * 4 / 3));
  const int height = width * 3 / 4;
  const int cells_wide = (width + cell_width_ - 1) / cell_width_;
  const int cells_high = (height + cell_height_ - 1) / cell_height_;
  const int column = std::max(0, (columns - cells_wide) / 2);
  const int row = std::max(0, (rows - 1 - cells_high) / 2);
  if (columns != shown_columns_ || rows != shown_rows_) {
    out += "\x1b[0m\x1b[40m\x1b[2J";
    shown_columns_ = columns;
    shown_rows_ = rows;
  }
  out += "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
  out += EncodeSixel(ScaleScreen(machine, width, height), ScreenPalette(machine));
  return out;
}

}  // namespace bivak
