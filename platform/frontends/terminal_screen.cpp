// Drawing for the terminal front-end: the text screen through curses, the graphics screen as
// half blocks in escape sequences, and the last screen as plain coloured text.
#define NCURSES_WIDECHAR 1
#include <curses.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/dos_colors.h"
#include "platform/frontends/terminal_parts.h"
#include "platform/kamenicky.h"

namespace bivak {
namespace {

// What the VGA shows for the control bytes: the symbols of its character generator.
constexpr char32_t kControlSymbols[32] = {
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
};

// DOS and ANSI number the colours in different orders: blue is 1 in DOS and 4 in ANSI.
int AnsiColor(int dos_color) {
  return DosColorOf(dos_color).ansi;
}

// Foreground, background and whether the character shows, of a cell at this instant.
struct CellLook {
  int foreground;
  int background;
  bool blinks;
};

// Bit 7 of the attribute has two meanings. With 0x9F the text is 15 on 1 and blinks while the
// machine has blinking on; otherwise it is steady on background 1 | 8 = 9.
CellLook LookOf(const MachineState& machine, std::uint8_t attribute) {
  CellLook look{attribute & 15, (attribute >> 4) & 7, false};
  if (attribute & 0x80) {
    if (machine.blinking)
      look.blinks = true;
    else
      look.background |= 8;
  }
  return look;
}

// The leading 0 clears whatever the sequence before it set, blinking included, so the caller need
// not undo anything between cells.
void AppendSgr16(std::string& out, int foreground, int background, bool blinking) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "\x1b[0;%s%d;%dm", blinking ? "5;" : "",
                AnsiForeground(foreground), AnsiBackground(background));
  out += buffer;
}

// The attributes of a cell on a terminal without colours, as in MonochromeAttributes.
void AppendMonochromeSgr(std::string& out, const CellLook& look) {
  out += "\x1b[0";
  if (look.foreground == 8) out += ";2";
  if (look.foreground > 8) out += ";1";
  if (look.blinks) out += ";5";
  // The background's colour is lost; any but black shows as reversed.
  if (look.background != 0) out += ";7";
  out += 'm';
}

// The nearest colour of xterm's 256: the 6 x 6 x 6 cube or the grey ramp.
int Nearest256(std::uint32_t rgb) {
  // The colour is packed as 0xRRGGBB. For 0x808080 the nearest cube level is 135 on each channel,
  // at a distance of 3 * 49 = 147; the grey ramp has 128 itself at step 12, so the result is 232 +
  // 12 = 244.
  const int channel[3] = {int(rgb >> 16) & 255, int(rgb >> 8) & 255, int(rgb) & 255};
  constexpr int kLevels[6] = {0, 95, 135, 175, 215, 255};
  auto nearest_level = [&](int value) {
    int best = 0;
    for (int i = 1; i < 6; ++i)
      if (std::abs(kLevels[i] - value) < std::abs(kLevels[best] - value)) best = i;
    return best;
  };
  const int r = nearest_level(channel[0]), g = nearest_level(channel[1]),
            b = nearest_level(channel[2]);
  auto distance = [&](int cr, int cg, int cb) {
    return (cr - channel[0]) * (cr - channel[0]) + (cg - channel[1]) * (cg - channel[1]) +
           (cb - channel[2]) * (cb - channel[2]);
  };
  const int cube_distance = distance(kLevels[r], kLevels[g], kLevels[b]);
  const int average = (channel[0] + channel[1] + channel[2]) / 3;
  // The ramp runs from 8 to 238 in steps of 10; adding 5 rounds to the nearest step. The clamp
  // catches the ends, as white would come out as step 25.
  const int grey_step = std::clamp((average - 8 + 5) / 10, 0, 23);
  const int grey = 8 + 10 * grey_step;
  // On a tie the cube wins. Black is exact in the cube, so it gives 16 and not the ramp's darkest
  // grey.
  if (distance(grey, grey, grey) < cube_distance) return 232 + grey_step;
  return 16 + 36 * r + 6 * g + b;
}

// The nearest of the 16 text colours, as an ANSI number.
int Nearest16(std::uint32_t rgb) {
  int best = 0;
  // Negative means that no colour has been measured yet. Later ties keep the lower DOS number.
  long best_distance = -1;
  for (int dos = 0; dos < 16; ++dos) {
    const Rgb8 c = TextColorRgb(dos);
    const long dr = c.red - int(rgb >> 16 & 255), dg = c.green - int(rgb >> 8 & 255),
               db = c.blue - int(rgb & 255);
    const long d = dr * dr + dg * dg + db * db;
    if (best_distance < 0 || d < best_distance) {
      best_distance = d;
      best = AnsiColor(dos);
    }
  }
  return best;
}

// Whether a pixel shows lit on a terminal without colours: light enough to read as text.
bool Lit(std::uint32_t rgb) {
  // The weights add up to 1000, so luma stays within 0 to 255. Full green gives 149 and is lit;
  // full red gives 76 and full blue 29, and both stay dark.
  const int luma =
      (299 * int(rgb >> 16 & 255) + 587 * int(rgb >> 8 & 255) + 114 * int(rgb & 255)) / 1000;
  return luma > 96;
}

// How a cell shows on a terminal without colours: bright text bold, dark grey dim, a coloured
// background reversed, so that highlighted lines and the prompt stay visible.
attr_t MonochromeAttributes(const CellLook& look, bool terminal_blinks) {
  attr_t attributes = A_NORMAL;
  if (look.foreground == 8)
    attributes |= A_DIM;
  else if (look.foreground > 8)
    attributes |= A_BOLD;
  if (look.background != 0) attributes |= A_REVERSE;
  // Where the terminal cannot blink, the caller blinks the cell itself by drawing a space in the
  // hidden phase.
  if (look.blinks && terminal_blinks) attributes |= A_BLINK;
  return attributes;
}

}  // namespace

// The control bytes and 127 have symbols on the text screen, so they must be caught before the
// code page is asked. Byte 0 shows as a space.
char32_t TextScreenCharacter(std::uint8_t byte) {
  if (byte < 32) return kControlSymbols[byte];
  if (byte == 127) return U'⌂';
  return KamenickyToUnicode(byte);
}

// The texts stand from the longest to the shortest, and the first that fits the width is taken, so
// a new one must be put in its place by length.
std::string TooSmallMessage(int columns, int rows) {
  char now[32];
  std::snprintf(now, sizeof now, "%d × %d", columns, rows);
  const std::string texts[] = {
      std::string(" Terminál je menší než 80 × 25 (nyní ") + now + "): zvětšete jej, prosím. ",
      std::string(" Terminál je menší než 80 × 25 (nyní ") + now + "). ",
      " Terminál je menší než 80 × 25. ",
      " Zvětšete na 80 × 25 ",
      "Zvětšete na 80 × 25",
      " Min. 80 × 25 ",
      "80 × 25",
      "80×25",
  };
  // Counts characters, not bytes, by leaving out the UTF-8 continuation bytes (10xxxxxx): "80×25"
  // has 6 bytes but takes 5 columns.
  auto width = [](const std::string& text) {
    return std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xc0) != 0x80; });
  };
  for (const std::string& text : texts)
    if (width(text) <= columns) return text;
  return texts[std::size(texts) - 1];  // cut by the terminal's edge
}

// This changes only the curses window; nothing reaches the terminal until the window is refreshed.
void DrawTextScreenWithCurses(const MachineState& machine, bool blink_visible, bool colours) {
  const bool too_small = COLS < kTextColumns || LINES < kTextRows;
  const int columns = std::min(kTextColumns, COLS);
  // The last line asks for a larger terminal.
  const int rows = std::min(kTextRows, too_small ? LINES - 1 : LINES);
  // Keep the cursor in view when not all of the screen fits.
  const int top = std::clamp(machine.cursor_row - rows + 1, 0, kTextRows - rows);
  // With 60 columns and the cursor in column 70, left is 70 - 60 + 1 = 11, which puts the cursor
  // in the last column shown, 59. The upper limit, here 20, stops the view at the screen's right
  // edge.
  const int left = std::clamp(machine.cursor_column - columns + 1, 0, kTextColumns - columns);
  const bool sixteen = colours && COLORS >= 16;
  // tigetstr gives null for a missing capability and -1 for a name that is no string, so both mean
  // no blinking. With colours the terminal's own blinking is not used: blink_visible does it.
  const char* blink = colours ? nullptr : tigetstr("blink");
  const bool terminal_blinks = blink != nullptr && blink != reinterpret_cast<char*>(-1);

  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const TextCell& cell = machine.text[(top + row) * kTextColumns + left + column];
      const CellLook look = LookOf(machine, cell.attribute);
      bool shown = !look.blinks || blink_visible;
      attr_t attributes = A_NORMAL;
      int pair = 0;
      if (colours) {
        int foreground = AnsiColor(look.foreground);
        int background = AnsiColor(look.background);
        if (!sixteen) {
          // With fewer than 16 colours a bright foreground becomes its dark one in bold; a bright
          // background just loses its brightness.
          if (foreground >= 8) attributes |= A_BOLD;
          foreground &= 7;
          background &= 7;
        }
        // alloc_pair returns -1 when it fails, and the cell then falls back to pair 0, the
        // terminal's default colours.
        pair = std::max(0, alloc_pair(shown ? foreground : background, background));
      } else {
        attributes = MonochromeAttributes(look, terminal_blinks);
        // A terminal that blinks by itself must get the character in both phases. Text in its own
        // background's colour is invisible on a DOS screen, but reversing or bold would reveal it
        // here, so it is drawn as a space.
        shown = (shown || terminal_blinks) && look.foreground != look.background;
      }
      wchar_t text[2] = {static_cast<wchar_t>(shown ? TextScreenCharacter(cell.character) : U' '),
                         0};
      cchar_t styled;
      // ncurses takes the pair number as an int through the last argument and then ignores the
      // short one before it, so pairs beyond the range of a short work too.
      setcchar(&styled, text, attributes, 0, &pair);
      mvadd_wch(row, column, &styled);
    }
  }
  if (too_small) {
    // The row was kept free by taking one off LINES above; clearing it removes the rest of a
    // longer earlier message.
    move(LINES - 1, 0);
    clrtoeol();
    attron(A_REVERSE);
    mvaddnstr(LINES - 1, 0, TooSmallMessage(COLS, LINES).c_str(), -1);
    attroff(A_REVERSE);
  }
  const int cursor_row = machine.cursor_row - top;
  const int cursor_column = machine.cursor_column - left;
  // This has to come last, since every drawing call above moves the curses cursor.
  if (cursor_row >= 0 && cursor_row < rows && cursor_column >= 0 && cursor_column < columns) {
    curs_set(1);
    move(cursor_row, cursor_column);
  } else {
    curs_set(0);
  }
}

// Returns the escape sequences that turn the picture already shown into the new one, and an empty
// string when nothing changed. cells_ remembers what the terminal shows, so the caller must write
// out all that is returned.
std::string TerminalPicture::Update(const MachineState& machine, int columns, int rows) {
  std::string out;
  if (columns < 1 || rows < 1) return out;
  // Half blocks make pixels about square; keep the picture at 4:3.
  int width = std::min(columns, rows * 2 * 4 / 3);
  // A cell is two pixels high. With 80 x 24 cells the width is min(80, 48 * 4 / 3) = 64 and the
  // height min(48, 194 / 4) = 48, so the picture takes 24 rows and starts at column 8.
  int height = std::min(rows * 2, (width * 3 + 2) / 4);
  width = std::max(width, 1);
  height = std::max(height, 1);
  // Rounded up, so that an odd height keeps its last pixel row in the upper half of a cell.
  const int cell_rows = (height + 1) / 2;
  const int x0 = (columns - width) / 2;
  const int y0 = (rows - cell_rows) / 2;

  // Each terminal pixel is the mean of its source pixels in linear light, so thin strokes stay
  // visible when the picture shrinks.
  std::array<double, 16> linear_red{}, linear_green{}, linear_blue{};
  for (int i = 0; i < 16; ++i) {
    const Rgb8 c = DacToRgb8(machine.dac[machine.palette_registers[i]]);
    // Squaring stands in for the screen's gamma; the square root in pixel() undoes it after
    // averaging.
    linear_red[i] = c.red * c.red;
    linear_green[i] = c.green * c.green;
    linear_blue[i] = c.blue * c.blue;
  }
  // Each target pixel holds its red, green and blue sums and the number of source pixels added.
  std::vector<std::array<double, 4>> sums(static_cast<std::size_t>(width) * height);
  std::vector<int> column_of(kScreenWidth);
  for (int x = 0; x < kScreenWidth; ++x) column_of[x] = x * width / kScreenWidth;
  for (int y = 0; y < kScreenHeight; ++y) {
    auto* row_sums = &sums[static_cast<std::size_t>(y * height / kScreenHeight) * width];
    const std::uint8_t* pixels = &machine.framebuffer[static_cast<std::size_t>(y) * kScreenWidth];
    for (int x = 0; x < kScreenWidth; ++x) {
      const int index = pixels[x] & 15;
      auto& sum = row_sums[column_of[x]];
      sum[0] += linear_red[index];
      sum[1] += linear_green[index];
      sum[2] += linear_blue[index];
      sum[3] += 1;
    }
  }
  auto pixel = [&](int x, int y) -> std::uint32_t {
    // The lower half of the last cell row when the height is odd: black.
    if (y >= height) return 0;
    const auto& sum = sums[static_cast<std::size_t>(y) * width + x];
    // Without a source pixel the mean would divide by zero.
    if (sum[3] == 0) return 0;
    auto level = [&](double total) {
      // Half white and half black gives sqrt(65025 / 2), about 180, where a plain mean of the
      // values would give a darker 127.
      return static_cast<std::uint32_t>(std::lround(std::sqrt(total / sum[3])));
    };
    return level(sum[0]) << 16 | level(sum[1]) << 8 | level(sum[2]);
  };

  const bool full = columns != columns_ || rows != rows_ || cells_.empty();
  if (full) {
    columns_ = columns;
    rows_ = rows;
    // A real cell uses only the lower 48 bits, so this value matches none and every cell is drawn
    // after the screen is cleared.
    cells_.assign(static_cast<std::size_t>(width) * cell_rows, ~std::uint64_t{0});
    out += depth_ == TerminalColorDepth::kMonochrome ? "\x1b[0m\x1b[2J" : "\x1b[0m\x1b[40m\x1b[2J";
  }
  // No colour is negative, so the first use of each sends its sequence. They start afresh in each
  // call because the output ends with a reset.
  std::int64_t current_fg = -1, current_bg = -1;
  int next_row = -1, next_column = -1;
  char buffer[64];
  auto set_color = [&](bool foreground, std::uint32_t rgb) {
    std::int64_t& current = foreground ? current_fg : current_bg;
    if (current == rgb) return;
    current = rgb;
    switch (depth_) {
      case TerminalColorDepth::kTrueColor:
        std::snprintf(buffer, sizeof buffer, "\x1b[%d;2;%u;%u;%um", foreground ? 38 : 48,
                      rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255);
        break;
      case TerminalColorDepth::k256:
        std::snprintf(buffer, sizeof buffer, "\x1b[%d;5;%dm", foreground ? 38 : 48,
                      Nearest256(rgb));
        break;
      case TerminalColorDepth::kMonochrome:
        // Returns rather than breaks, as the buffer may still hold a cursor move that would be
        // sent again.
        return;
      case TerminalColorDepth::k16: {
        const int ansi = Nearest16(rgb);
        // The bright colours have their own range 60 higher: ANSI 9 is 91 as a foreground and 101
        // as a background.
        std::snprintf(buffer, sizeof buffer, "\x1b[%dm",
                      (foreground ? 30 : 40) + (ansi & 7) + (ansi >= 8 ? 60 : 0));
        break;
      }
    }
    out += buffer;
  };
  for (int row = 0; row < cell_rows; ++row) {
    for (int column = 0; column < width; ++column) {
      std::uint32_t top = pixel(column, 2 * row);
      std::uint32_t bottom = pixel(column, 2 * row + 1);
      // Reduced to black and white before the comparison, so a change of colour that does not
      // cross the threshold sends nothing.
      if (depth_ == TerminalColorDepth::kMonochrome) {
        top = Lit(top) ? 0xffffff : 0;
        bottom = Lit(bottom) ? 0xffffff : 0;
      }
      const std::uint64_t cell = std::uint64_t{top} << 24 | bottom;
      std::uint64_t& known = cells_[static_cast<std::size_t>(row) * width + column];
      if (known == cell) continue;
      known = cell;
      // Printing a character moves the terminal's cursor one to the right, so a run of changed
      // cells needs a single move. Rows and columns count from 1 in the sequence.
      if (row != next_row || column != next_column) {
        std::snprintf(buffer, sizeof buffer, "\x1b[%d;%dH", y0 + row + 1, x0 + column + 1);
        out += buffer;
      }
      if (depth_ == TerminalColorDepth::kMonochrome) {
        out += top != 0 ? (bottom != 0 ? "\u2588" : "\u2580") : (bottom != 0 ? "\u2584" : " ");
      } else if (top == bottom) {
        // A space shows only the background, so the foreground need not be set.
        set_color(false, top);
        out += ' ';
      } else {
        // The upper half block paints its top half in the foreground; the bottom half shows the
        // background.
        set_color(true, top);
        set_color(false, bottom);
        out += "\u2580";
      }
      next_row = row;
      next_column = column + 1;
    }
  }
  // Leaves no colours behind for what is written next, and keeps an unchanged picture's output
  // empty.
  if (!out.empty()) out += "\x1b[0m";
  return out;
}

// Written as plain lines without cursor moves, so it can stay in the terminal's scrollback. Blank
// rows at the end are dropped, those above the last text are kept, and an empty screen gives an
// empty string.
std::string TextScreenAsAnsi(const MachineState& machine, bool colours) {
  auto blank = [&](int row, int column) {
    // A space on a coloured background is visible and so not blank.
    const TextCell& cell = machine.text[row * kTextColumns + column];
    return (cell.character == ' ' || cell.character == 0) && ((cell.attribute >> 4) & 7) == 0;
  };
  int last_row = -1;
  for (int row = 0; row < kTextRows; ++row)
    for (int column = 0; column < kTextColumns; ++column)
      if (!blank(row, column)) last_row = row;
  std::string out;
  for (int row = 0; row <= last_row; ++row) {
    int end = kTextColumns;
    while (end > 0 && blank(row, end - 1)) --end;
    // Matches no attribute byte, so each row sets its colours anew after the reset that ended the
    // row before.
    int attribute = -1;
    for (int column = 0; column < end; ++column) {
      const TextCell& cell = machine.text[row * kTextColumns + column];
      if (cell.attribute != attribute) {
        attribute = cell.attribute;
        const CellLook look = LookOf(machine, cell.attribute);
        if (colours)
          AppendSgr16(out, look.foreground, look.background, look.blinks);
        else
          AppendMonochromeSgr(out, look);
      }
      AppendUtf8(out, TextScreenCharacter(cell.character));
    }
    // The reset comes before the line break, so that a coloured background does not run on into
    // the next line.
    out += "\x1b[0m\n";
  }
  return out;
}

}  // namespace bivak
