// A model of a terminal's character cells for the half-block pictures' tests.
#include "tests/frontends/cell_terminal_model.h"

#include <algorithm>
#include <string>

#include "platform/base/utf8.h"
#include "tests/frontends/control_sequence.h"

namespace bivak::test {
namespace {

// The 16 ANSI colours as xterm shows them by default.
constexpr std::uint32_t kAnsi[16] = {0x000000, 0xcd0000, 0x00cd00, 0xcdcd00, 0x0000ee, 0xcd00cd,
                                     0x00cdcd, 0xe5e5e5, 0x7f7f7f, 0xff0000, 0x00ff00, 0xffff00,
                                     0x5c5cff, 0xff00ff, 0x00ffff, 0xffffff};

// The list starts with one 0 and an empty parameter stays 0, so values[0] can be read even for an
// empty text. "48;5;16" gives 48, 5, 16 and ";5" gives 0, 5. Characters other than digits and
// separators are skipped.
std::vector<int> Numbers(std::string_view text) {
  std::vector<int> values(1, 0);
  for (const char c : text) {
    if (c == ';' || c == ':')
      values.push_back(0);
    else if (c >= '0' && c <= '9')
      values.back() = values.back() * 10 + (c - '0');
  }
  return values;
}

}  // namespace

// Takes codes 0 to 255 only, as nothing here checks the range; Sgr masks its operand for that
// reason. The greys step by 10: code 248 gives 8 + 10 * 16 = 168, that is 0xa8a8a8.
std::uint32_t Xterm256(int code) {
  if (code < 16) return kAnsi[code];
  if (code >= 232) {
    const std::uint32_t grey = 8 + 10 * std::uint32_t(code - 232);
    return grey << 16 | grey << 8 | grey;
  }
  constexpr std::uint32_t kLevels[6] = {0, 95, 135, 175, 215, 255};
  // The three base-6 digits of the cube index pick red, green and blue. Code 110 gives 94 = 2 * 36
  // + 3 * 6 + 4, so the levels 135, 175, 215.
  const int cube = code - 16;
  return kLevels[cube / 36] << 16 | kLevels[cube / 6 % 6] << 8 | kLevels[cube % 6];
}

CellTerminalModel::CellTerminalModel(int columns, int rows, std::uint32_t foreground,
                                     std::uint32_t background)
    : columns_(columns),
      rows_(rows),
      default_foreground_(foreground),
      default_background_(background),
      foreground_(foreground),
      background_(background),
      cells_(std::size_t(columns) * rows, CellState{U' ', foreground, background}) {}

// Cells, cursor and colours carry over from one call to the next, but a character's bytes are
// assembled within one call, so each stream must hold its characters whole. A sequence cut off at
// the end stops the call.
void CellTerminalModel::Show(std::string_view stream) {
  Utf8Assembler characters;
  std::size_t at = 0;
  while (at < stream.size()) {
    if (stream.substr(at, 2) == "\x1b[") {
      ControlSequence sequence{};
      if (!ReadControlSequence(stream, at, sequence)) return;
      const std::vector<int> values = Numbers(sequence.parameters);
      // Erased cells take the colours as shown, so under reverse video an erase paints with the
      // foreground colour.
      const CellState blank{U' ', ShownForeground(), ShownBackground()};
      switch (sequence.final_byte) {
        case 'H':
          // Positions count from 1 in the stream and from 0 here: "2;3H" goes to row 1, column 2.
          // A missing or zero value becomes 1, and clamping keeps the cell index inside cells_.
          cursor_row_ = std::clamp(values[0], 1, rows_) - 1;
          cursor_column_ = std::clamp(values.size() > 1 ? values[1] : 1, 1, columns_) - 1;
          break;
        case 'J':
          if (values[0] == 2) std::fill(cells_.begin(), cells_.end(), blank);
          break;
        case 'K':
          for (int column = values[0] == 2 ? 0 : cursor_column_; column < columns_; ++column)
            cells_[std::size_t(cursor_row_) * columns_ + column] = blank;
          break;
        case 'm':
          Sgr(sequence.parameters);
          break;
        default:
          break;
      }
      at = sequence.end;
    } else if (stream.substr(at, 2) == "\x1bP" || stream.substr(at, 2) == "\x1b]") {
      // A device control string (a sixel picture) or an operating-system command: no cells.
      const std::size_t st = stream.find("\x1b\\", at + 2);
      // BEL ends only an operating-system command; in a device control string it is skipped like
      // other data. npos is the largest value, so the smaller of the two is whichever terminator
      // was found.
      const std::size_t bel = stream[at + 1] == ']' ? stream.find('\a', at + 2) : st;
      const std::size_t end = std::min(st, bel);
      if (end == std::string_view::npos) return;
      at = end + (end == st ? 2 : 1);
    } else if (stream[at] == '\x1b') {
      at += 2;  // another escape sequence: none that the pictures use
    } else {
      characters.Push(static_cast<unsigned char>(stream[at++]),
                      [this](char32_t character) { Put(character); });
    }
  }
}

// Operands of 38 and 48 are stepped over once used; otherwise the 7 of "38;5;7" would also switch
// reverse on. An empty parameter list reads as 0 and resets everything.
void CellTerminalModel::Sgr(std::string_view parameters) {
  const std::vector<int> values = Numbers(parameters);
  for (std::size_t i = 0; i < values.size(); ++i) {
    const int v = values[i];
    if (v == 0) {
      foreground_ = default_foreground_;
      background_ = default_background_;
      reverse_ = false;
    } else if (v == 7) {
      reverse_ = true;
    } else if (v == 27) {
      reverse_ = false;
    } else if (v >= 30 && v <= 37) {
      foreground_ = kAnsi[v - 30];
    } else if (v >= 40 && v <= 47) {
      background_ = kAnsi[v - 40];
    } else if (v >= 90 && v <= 97) {
      foreground_ = kAnsi[v - 90 + 8];
    } else if (v >= 100 && v <= 107) {
      background_ = kAnsi[v - 100 + 8];
    } else if (v == 39) {
      foreground_ = default_foreground_;
    } else if (v == 49) {
      background_ = default_background_;
    } else if ((v == 38 || v == 48) && i + 1 < values.size()) {
      std::uint32_t& target = v == 38 ? foreground_ : background_;
      if (values[i + 1] == 5 && i + 2 < values.size()) {
        target = Xterm256(values[i + 2] & 255);
        i += 2;
      } else if (values[i + 1] == 2 && i + 4 < values.size()) {
        target = std::uint32_t(values[i + 2] & 255) << 16 |
                 std::uint32_t(values[i + 3] & 255) << 8 | std::uint32_t(values[i + 4] & 255);
        i += 4;
      }
    }
  }
}

void CellTerminalModel::Put(char32_t character) {
  if (character < 0x20) return;
  // A character in the last column leaves the cursor at columns_, and later ones are dropped, not
  // wrapped, until the cursor is moved.
  if (cursor_column_ >= columns_) return;  // past the last column: the pictures never go there
  // The colours are stored with reverse already applied, so a later SGR leaves this cell as it is.
  cells_[std::size_t(cursor_row_) * columns_ + cursor_column_] =
      CellState{character, ShownForeground(), ShownBackground()};
  ++cursor_column_;
}

std::uint32_t CellTerminalModel::HalfColour(int column, int row, bool lower) const {
  const CellState& cell = Cell(column, row);
  switch (cell.character) {
    case U'█':
      return cell.foreground;
    case U'▀':
      return lower ? cell.background : cell.foreground;
    case U'▄':
      return lower ? cell.foreground : cell.background;
    default:
      return cell.background;
  }
}

// With four pixel rows, 0 and 1 are the upper half, 2 and 3 the lower. A white ▀ on blue reads
// blue, white, blue, blue.
std::uint32_t CellTerminalModel::PixelRow(int column, int row, int pixel_row) const {
  const CellState& cell = Cell(column, row);
  // A glyph whose ink reaches the top of the cell leaves its top pixel row to the background.
  if (pixel_row == 0 && (cell.character == U'█' || cell.character == U'▀')) return cell.background;
  return HalfColour(column, row, pixel_row >= kCellPixelRows / 2);
}

std::u32string CellTerminalModel::Text(int row) const {
  std::u32string text;
  for (int column = 0; column < columns_; ++column) text += Cell(column, row).character;
  while (!text.empty() && text.back() == U' ') text.pop_back();
  return text;
}

}  // namespace bivak::test
