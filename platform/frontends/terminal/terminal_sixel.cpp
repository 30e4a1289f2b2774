// The graphics screen of the terminal front-end as sixel pictures, for terminals that show
// them: scaled to the terminal's pixels at 4:3 and centred. After the first picture only the
// rows of cells that changed are sent, each as a picture of its own placed at its cell.
#include <algorithm>
#include <numeric>
#include <string>

#include "platform/frontends/terminal/sixel.h"
#include "platform/frontends/terminal/terminal_parts.h"

namespace bivak {
namespace {

// Cells of a terminal that does not tell its pixels: a VGA's.
constexpr int kGuessedCellWidth = 8;
constexpr int kGuessedCellHeight = 16;

// A sixel is six pixel rows: a picture whose height is not a multiple of six may blank the
// rows of its last sixel below it.
constexpr int kSixelRows = 6;

// Rows left free under the picture: a terminal moves its cursor below a picture, some (Konsole)
// a line further still, and a cursor past the last line scrolls the screen.
constexpr int kFreeRows = 2;

IndexedPicture Crop(const IndexedPicture& picture, int x, int y, int width, int height) {
  IndexedPicture part{width, height, std::vector<std::uint8_t>(std::size_t(width) * height)};
  for (int row = 0; row < height; ++row)
    std::copy_n(&picture.indices[std::size_t(y + row) * picture.width + x], width,
                &part.indices[std::size_t(row) * width]);
  return part;
}

bool SamePalette(const std::array<Rgb8, 16>& a, const std::array<Rgb8, 16>& b) {
  for (int i = 0; i < 16; ++i)
    if (a[i].red != b[i].red || a[i].green != b[i].green || a[i].blue != b[i].blue) return false;
  return true;
}

std::string MoveTo(int row, int column) {
  return "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
}

}  // namespace

TerminalSixelPicture::TerminalSixelPicture(int pixel_width, int pixel_height, int columns, int rows,
                                           SixelLimits limits)
    : cell_width_(kGuessedCellWidth), cell_height_(kGuessedCellHeight), limits_(limits) {
  if (pixel_width > 0 && pixel_height > 0 && columns > 0 && rows > 0) {
    cell_width_ = std::max(1, pixel_width / columns);
    cell_height_ = std::max(1, pixel_height / rows);
    cells_known_ = true;
  }
}

TerminalSixelPicture::Placement TerminalSixelPicture::Place(int columns, int rows) const {
  const int room_width = columns * cell_width_;
  const int room_height = (rows - kFreeRows) * cell_height_;
  int width = std::min(room_width, room_height * 4 / 3);
  // A picture larger than the terminal takes is not shown at all.
  if (limits_.max_width > 0) width = std::min(width, limits_.max_width);
  if (limits_.max_height > 0) width = std::min(width, limits_.max_height * 4 / 3);
  width = std::max(4, width);
  const int height = width * 3 / 4;
  const int cells_wide = (width + cell_width_ - 1) / cell_width_;
  const int cells_high = (height + cell_height_ - 1) / cell_height_;
  return {width, height, std::max(0, (columns - cells_wide) / 2),
          std::max(0, (rows - kFreeRows - cells_high) / 2)};
}

bool TerminalSixelPicture::Shows(int columns, int rows) const {
  if (columns < 1 || rows <= kFreeRows) return false;
  const Placement place = Place(columns, rows);
  // Half blocks: a pixel a column, two a row, at 4:3.
  const int half_width = std::min(columns, rows * 2 * 4 / 3);
  return place.width >= half_width && place.height >= half_width * 3 / 4;
}

std::string TerminalSixelPicture::Update(const MachineState& machine, int columns, int rows) {
  std::string out;
  if (columns < 1 || rows <= kFreeRows) return out;
  const Placement place = Place(columns, rows);
  IndexedPicture picture = ScaleScreen(machine, place.width, place.height);
  const std::array<Rgb8, 16> palette = ScreenPalette(machine);
  const bool cleared =
      columns != shown_columns_ || rows != shown_rows_ || border_clear_ != shown_border_clear_;
  const bool whole = cleared || shown_.width != picture.width || shown_.height != picture.height ||
                     !SamePalette(palette, shown_palette_) || !cells_known_;
  if (whole) {
    if (cleared) out += border_clear_;
    shown_border_clear_ = border_clear_;
    shown_columns_ = columns;
    shown_rows_ = rows;
    out += MoveTo(place.row, place.column);
    out += EncodeSixel(picture, palette, Registers());
  } else {
    AppendChangedBands(out, picture, palette, place);
  }
  shown_ = std::move(picture);
  shown_palette_ = palette;
  return out;
}

void TerminalSixelPicture::AppendChangedBands(std::string& out, const IndexedPicture& picture,
                                              const std::array<Rgb8, 16>& palette,
                                              const Placement& place) const {
  const int width = picture.width;
  auto row_changed = [&](int y) {
    const std::size_t start = std::size_t(y) * width;
    return !std::equal(&picture.indices[start], &picture.indices[start] + width,
                       &shown_.indices[start]);
  };
  auto cell_row_changed = [&](int cell_row) {
    for (int y = cell_row * cell_height_;
         y < std::min(picture.height, (cell_row + 1) * cell_height_); ++y)
      if (row_changed(y)) return true;
    return false;
  };
  // A part covers whole rows of cells and whole sixels aligned to the picture's own: a
  // terminal may blank the rest of a cell that a picture covers in part, or of a sixel below a
  // picture's last row. So parts start and end at rows of cells that are a multiple of six
  // pixel rows down the picture (only the picture's own last row of cells may be cut).
  const int step = kSixelRows / std::gcd(cell_height_, kSixelRows);  // rows of cells
  const int cell_rows = (picture.height + cell_height_ - 1) / cell_height_;
  auto group_changed = [&](int group) {
    for (int row = group * step; row < std::min(cell_rows, (group + 1) * step); ++row)
      if (cell_row_changed(row)) return true;
    return false;
  };
  const int groups = (cell_rows + step - 1) / step;
  for (int group = 0; group < groups; ++group) {
    if (!group_changed(group)) continue;
    int end_group = group + 1;
    while (end_group < groups && group_changed(end_group)) ++end_group;
    const int first = group * step;
    const int end = std::min(cell_rows, end_group * step);
    const int y = first * cell_height_;
    const int height = std::min(picture.height, end * cell_height_) - y;
    // The changed columns, widened to whole cells.
    int left = width, right = 0;
    for (int row = y; row < y + height; ++row)
      for (int x = 0; x < width; ++x) {
        const std::size_t at = std::size_t(row) * width + x;
        if (picture.indices[at] != shown_.indices[at]) {
          left = std::min(left, x);
          right = std::max(right, x + 1);
        }
      }
    if (left < right) {
      left = left / cell_width_ * cell_width_;
      right = std::min(width, (right + cell_width_ - 1) / cell_width_ * cell_width_);
      out += MoveTo(place.row + first, place.column + left / cell_width_);
      out += EncodeSixel(Crop(picture, left, y, right - left, height), palette, Registers());
    }
    group = end_group;
  }
}

}  // namespace bivak
