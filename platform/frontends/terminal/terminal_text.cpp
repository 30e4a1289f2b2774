// The text screen of the terminal front-end in the DOS colours themselves, for terminals of
// 256 or 24-bit colours: written as escape sequences, cell by cell, where curses would only
// offer the 16 colours that the terminal's theme redefines.
#include <algorithm>
#include <array>
#include <string>

#include "platform/base/utf8.h"
#include "platform/frontends/terminal/terminal_parts.h"

namespace bivak {
namespace {

std::string MoveTo(int row, int column) {
  return "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
}

}  // namespace

std::string TerminalTextScreen::Update(const MachineState& machine, bool blink_visible, int columns,
                                       int rows, bool& cursor_shown) {
  std::string out;
  cursor_shown = false;
  if (columns < 1 || rows < 1) return out;
  std::array<std::uint32_t, 16> codes{};
  for (int i = 0; i < 16; ++i)
    codes[i] = TerminalColourCode(DacToRgb8(machine.dac[machine.palette_registers[i]]), depth_);
  const bool too_small = columns < kTextColumns || rows < kTextRows;
  const int shown_columns = std::min(kTextColumns, columns);
  const int shown_rows = std::min(kTextRows, too_small ? rows - 1 : rows);
  // Keep the cursor in view when not all of the screen fits.
  const int top = std::clamp(machine.cursor_row - shown_rows + 1, 0, kTextRows - shown_rows);
  const int left =
      std::clamp(machine.cursor_column - shown_columns + 1, 0, kTextColumns - shown_columns);
  const int cursor_row = machine.cursor_row - top;
  const int cursor_column = machine.cursor_column - left;
  const bool cursor_in_view = cursor_row >= 0 && cursor_row < shown_rows && cursor_column >= 0 &&
                              cursor_column < shown_columns;

  constexpr std::uint32_t kUnset = ~std::uint32_t{0};
  std::uint32_t foreground = kUnset, background = kUnset;
  if (columns != columns_ || rows != rows_ || cells_.empty()) {
    // Beyond the 80 x 25 cells lies the screen's border, in the text's own black.
    columns_ = columns;
    rows_ = rows;
    cells_.assign(static_cast<std::size_t>(columns) * rows, Cell{0, kUnset, kUnset});
    hint_.clear();
    background = codes[0];
    out += "\x1b[0m" + TerminalColourSequence(depth_, false, background) + "\x1b[2J";
    if (!erase_paints_)
      for (int row = 0; row < rows; ++row)
        out += MoveTo(row, 0) +
               std::string(static_cast<std::size_t>(columns - (row + 1 == rows)), ' ');
  }
  int next_row = -1, next_column = -1;  // where the terminal's cursor stands
  for (int row = 0; row < shown_rows; ++row) {
    for (int column = 0; column < shown_columns; ++column) {
      const TextCell& text = machine.text[(top + row) * kTextColumns + left + column];
      int ink = text.attribute & 15;
      int paper = (text.attribute >> 4) & 7;
      bool blinks = false;
      if (text.attribute & 0x80) {
        if (machine.blinking)
          blinks = true;
        else
          paper |= 8;
      }
      const bool shown = !blinks || blink_visible;
      Cell cell{shown ? TextScreenCharacter(text.character) : U' ', codes[ink], codes[paper]};
      if (drawn_cursor_ && cursor_in_view && row == cursor_row && column == cursor_column)
        std::swap(cell.foreground, cell.background);
      Cell& known = cells_[static_cast<std::size_t>(row) * columns + column];
      if (known == cell) continue;
      known = cell;
      if (row != next_row || column != next_column) out += MoveTo(row, column);
      if (cell.foreground != foreground)
        out += TerminalColourSequence(depth_, true, foreground = cell.foreground);
      if (cell.background != background)
        out += TerminalColourSequence(depth_, false, background = cell.background);
      AppendUtf8(out, cell.character);
      next_row = row;
      next_column = column + 1;
    }
  }
  const std::string hint = too_small ? TooSmallMessage(columns, rows) : "";
  if (hint != hint_) {
    hint_ = hint;
    // Reversed, as on a terminal without colours; the rest of the line in the border's black.
    out += MoveTo(rows - 1, 0) + "\x1b[0m" + TerminalColourSequence(depth_, false, codes[0]) +
           "\x1b[K\x1b[7m" + hint + "\x1b[0m";
    foreground = background = kUnset;
  }
  if (cursor_in_view) {
    out += MoveTo(cursor_row, cursor_column);
    cursor_shown = !drawn_cursor_;
  }
  return out;
}

}  // namespace bivak
