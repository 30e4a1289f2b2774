// Drawing of the text screen for the terminal front-end: through curses while the program
// runs, and as plain coloured text for the last screen.
#define NCURSES_WIDECHAR 1
#include <curses.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/base/dos_colors.h"
#include "platform/base/kamenicky.h"
#include "platform/frontends/terminal/terminal_parts.h"
#include "platform/translation/translation.h"

namespace bivak {
namespace {

// What the VGA shows for the control bytes: the symbols of its character generator.
constexpr char32_t kControlSymbols[32] = {
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
};

int AnsiColor(int dos_color) {
  return DosColorOf(dos_color).ansi;
}

// Foreground, background and whether the character shows, of a cell at this instant.
struct CellLook {
  int foreground;
  int background;
  bool blinks;
};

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
  if (look.background != 0) out += ";7";
  out += 'm';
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
  if (look.blinks && terminal_blinks) attributes |= A_BLINK;
  return attributes;
}

}  // namespace

char32_t TextScreenCharacter(std::uint8_t byte) {
  if (byte < 32) return kControlSymbols[byte];
  if (byte == 127) return U'⌂';
  return KamenickyToUnicode(byte);
}

std::string TooSmallMessage(int columns, int rows) {
  char now[32];
  std::snprintf(now, sizeof now, "%d × %d", columns, rows);
  // Translators: the terminal's last line while it is too small for the screen, from the
  // longest to the shortest form; the size is set between the first two pieces.
  const std::string texts[] = {
      TrUtf8(" Terminál je menší než 80 × 25 (nyní ") + now + TrUtf8("): zvětšete jej, prosím. "),
      TrUtf8(" Terminál je menší než 80 × 25 (nyní ") + now + TrUtf8("). "),
      TrUtf8(" Terminál je menší než 80 × 25. "),
      TrUtf8(" Zvětšete na 80 × 25 "),
      TrUtf8("Zvětšete na 80 × 25"),
      TrUtf8(" Min. 80 × 25 "),
      "80 × 25",
      "80×25",
  };
  auto width = [](const std::string& text) {
    return std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xc0) != 0x80; });
  };
  for (const std::string& text : texts)
    if (width(text) <= columns) return text;
  return texts[std::size(texts) - 1];  // cut by the terminal's edge
}

void DrawTextScreenWithCurses(const MachineState& machine, bool blink_visible, bool colours) {
  const bool too_small = COLS < kTextColumns || LINES < kTextRows;
  const int columns = std::min(kTextColumns, COLS);
  // The last line asks for a larger terminal.
  const int rows = std::min(kTextRows, too_small ? LINES - 1 : LINES);
  // Keep the cursor in view when not all of the screen fits.
  const int top = std::clamp(machine.cursor_row - rows + 1, 0, kTextRows - rows);
  const int left = std::clamp(machine.cursor_column - columns + 1, 0, kTextColumns - columns);
  const bool sixteen = colours && COLORS >= 16;
  const bool terminal_blinks = !colours && IsTerminfoString(tigetstr("blink"));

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
          if (foreground >= 8) attributes |= A_BOLD;
          foreground &= 7;
          background &= 7;
        }
        pair = std::max(0, alloc_pair(shown ? foreground : background, background));
      } else {
        attributes = MonochromeAttributes(look, terminal_blinks);
        shown = (shown || terminal_blinks) && look.foreground != look.background;
      }
      wchar_t text[2] = {static_cast<wchar_t>(shown ? TextScreenCharacter(cell.character) : U' '),
                         0};
      cchar_t styled;
      setcchar(&styled, text, attributes, 0, &pair);
      mvadd_wch(row, column, &styled);
    }
  }
  if (too_small) {
    move(LINES - 1, 0);
    clrtoeol();
    attron(A_REVERSE);
    mvaddnstr(LINES - 1, 0, TooSmallMessage(COLS, LINES).c_str(), -1);
    attroff(A_REVERSE);
  }
  const int cursor_row = machine.cursor_row - top;
  const int cursor_column = machine.cursor_column - left;
  if (cursor_row >= 0 && cursor_row < rows && cursor_column >= 0 && cursor_column < columns) {
    curs_set(1);
    move(cursor_row, cursor_column);
  } else {
    curs_set(0);
  }
}

std::string TextScreenAsAnsi(const MachineState& machine, bool colours, TerminalColorDepth depth) {
  const bool deep =
      colours && (depth == TerminalColorDepth::k256 || depth == TerminalColorDepth::kTrueColor);
  std::array<std::uint32_t, 16> codes{};
  for (int i = 0; deep && i < 16; ++i)
    codes[i] = TerminalColourCode(DacToRgb8(machine.dac[machine.palette_registers[i]]), depth);
  auto blank = [&](int row, int column) {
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
    int attribute = -1;
    for (int column = 0; column < end; ++column) {
      const TextCell& cell = machine.text[row * kTextColumns + column];
      if (cell.attribute != attribute) {
        attribute = cell.attribute;
        const CellLook look = LookOf(machine, cell.attribute);
        if (deep) {
          out += look.blinks ? "\x1b[0;5m" : "\x1b[0m";
          out += TerminalColourSequence(depth, true, codes[look.foreground]);
          out += TerminalColourSequence(depth, false, codes[look.background]);
        } else if (colours) {
          AppendSgr16(out, look.foreground, look.background, look.blinks);
        } else {
          AppendMonochromeSgr(out, look);
        }
      }
      AppendUtf8(out, TextScreenCharacter(cell.character));
    }
    out += "\x1b[0m\n";
  }
  return out;
}

}  // namespace bivak
