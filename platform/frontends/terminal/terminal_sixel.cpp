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
  const int cell_columns = (width + cell_width_ - 1) / cell_width_;
  // A part: cell columns [left, right) of pixel rows [top, bottom), with its bytes.
  struct Part {
    int left, right, top, bottom;
    std::string bytes;
  };
  auto encode = [&](Part& part) {
    const int x = part.left * cell_width_;
    const int part_width = std::min(width, part.right * cell_width_) - x;
    part.bytes = MoveTo(place.row + part.top / cell_height_, place.column + part.left) +
                 EncodeSixel(Crop(picture, x, part.top, part_width, part.bottom - part.top),
                             palette, Registers());
  };
  // Parts of the rows above, each as it ends where it does: one of this group's below one
  // whose columns it meets makes one part with it, over the columns of both, where that is
  // shorter.
  std::vector<Part> open;
  for (int group = 0; group < groups; ++group) {
    if (!group_changed(group)) {
      for (Part& part : open) out += part.bytes;
      open.clear();
      continue;
    }
    const int y = group * step * cell_height_;
    const int bottom = std::min(picture.height, (group + 1) * step * cell_height_);
    // The changed cell columns of the group.
    std::vector<bool> changed(static_cast<std::size_t>(cell_columns), false);
    for (int row = y; row < bottom; ++row)
      for (int x = 0; x < width; ++x) {
        const std::size_t at = std::size_t(row) * width + x;
        if (picture.indices[at] != shown_.indices[at]) changed[x / cell_width_] = true;
      }
    // The runs of changed columns, a run and the next as one part where that is shorter than
    // the two apart (a part repeats its colours and its place).
    std::vector<Part> parts;
    for (int column = 0; column < cell_columns;) {
      if (!changed[column]) {
        ++column;
        continue;
      }
      int end = column;
      while (end < cell_columns && changed[end]) ++end;
      Part run{column, end, y, bottom, {}};
      encode(run);
      if (!parts.empty()) {
        Part joined{parts.back().left, end, y, bottom, {}};
        encode(joined);
        if (joined.bytes.size() <= parts.back().bytes.size() + run.bytes.size()) {
          parts.back() = std::move(joined);
          column = end;
          continue;
        }
      }
      parts.push_back(std::move(run));
      column = end;
    }
    std::vector<Part> still_open;
    for (Part& part : parts) {
      auto above = std::find_if(open.begin(), open.end(), [&](const Part& a) {
        return a.left < part.right && part.left < a.right && a.bottom == part.top;
      });
      if (above != open.end()) {
        const int left = std::min(part.left, above->left);
        const int right = std::max(part.right, above->right);
        Part joined{left, right, above->top, part.bottom, {}};
        encode(joined);
        if (joined.bytes.size() <= above->bytes.size() + part.bytes.size()) {
          open.erase(above);
          still_open.push_back(std::move(joined));
          continue;
        }
      }
      still_open.push_back(std::move(part));
    }
    for (Part& part : open) out += part.bytes;
    open = std::move(still_open);
  }
  for (Part& part : open) out += part.bytes;
}

}  // namespace bivak
