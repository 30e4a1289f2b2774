// The text console: cells, cursor, colour, automatic wrap and scrolling. While graphics mode is
// on, characters are drawn onto the graphics screen at the cursor with the 8 x 16 glyphs, as the
// VGA BIOS does; the transcript gets every character either way. The line input is in
// platform/text/line_editor.cpp.
#include "platform/text/console.h"

#include <algorithm>
#include <cstdint>

#include "platform/machine/frontend.h"
#include "platform/machine/machine.h"
#include "platform/records/screen_render.h"
#include "platform/text/console_cells.h"

namespace bivak {

namespace {

constexpr int kGraphicsTextRows = kScreenHeight / kGlyphHeight;  // 30 in 640 x 480

// The glyph of `character` in `color` over black, in the character cell at `row`, `column`.
void DrawGlyphOnGraphics(int row, int column, std::uint8_t character, std::uint8_t color) {
  MachineState& machine = Machine();
  const auto glyph = TextGlyph(character);
  const int left = column * kGlyphWidth;
  const int top = row * kGlyphHeight;
  for (int y = 0; y < kGlyphHeight; ++y) {
    std::uint8_t* pixels = &machine.framebuffer[(top + y) * kScreenWidth + left];
    for (int x = 0; x < kGlyphWidth; ++x) pixels[x] = (glyph[y] & (0x80 >> x)) ? color : 0;
  }
}

void NextLine() {
  MachineState& machine = Machine();
  machine.cursor_column = 0;
  if (++machine.cursor_row >= ConsoleRowCount()) {
    ScrollConsoleUp();
    machine.cursor_row = ConsoleRowCount() - 1;
  }
  ++machine.screen_version;
}

void PutCharacter(std::uint8_t character) {
  MachineState& machine = Machine();
  PutCell(machine.cursor_row, machine.cursor_column, character);
  NotifyConsole(ConsoleEventKind::kCharacter, character);
  if (++machine.cursor_column >= kTextColumns) {
    NotifyConsole(ConsoleEventKind::kLineEnd);
    NextLine();
  }
}

}  // namespace

int ConsoleRowCount() {
  return Machine().graphics_mode ? kGraphicsTextRows : kTextRows;
}

void NotifyConsole(ConsoleEventKind kind, std::uint8_t byte, bool at_line_start) {
  CurrentFrontend().OnConsoleEvent(ConsoleEvent{kind, byte, at_line_start});
}

void PutCell(int row, int column, std::uint8_t character) {
  MachineState& machine = Machine();
  if (row < 0 || row >= ConsoleRowCount() || column < 0 || column >= kTextColumns) return;
  if (machine.graphics_mode) {
    DrawGlyphOnGraphics(row, column, character, machine.text_attribute & 15);
  } else {
    machine.text[row * kTextColumns + column] = TextCell{character, machine.text_attribute};
  }
  ++machine.screen_version;
}

void ScrollConsoleUp() {
  MachineState& machine = Machine();
  ++machine.screen_version;
  if (machine.graphics_mode) {
    constexpr int kRowPixels = kScreenWidth * kGlyphHeight;
    auto& pixels = machine.framebuffer;
    std::copy(pixels.begin() + kRowPixels, pixels.end(), pixels.begin());
    std::fill(pixels.end() - kRowPixels, pixels.end(), std::uint8_t{0});
    return;
  }
  auto& cells = machine.text;
  std::copy(cells.begin() + kTextColumns, cells.end(), cells.begin());
  std::fill(cells.end() - kTextColumns, cells.end(), TextCell{' ', machine.text_attribute});
}

void ClearScreen() {
  MachineState& machine = Machine();
  NotifyConsole(ConsoleEventKind::kClear, 0, machine.cursor_column == 0);
  if (machine.graphics_mode)
    machine.framebuffer.fill(0);
  else
    machine.text.fill(TextCell{' ', machine.text_attribute});
  machine.cursor_column = 0;
  machine.cursor_row = 0;
  ++machine.screen_version;
}

void SetTextColor(int color) {
  // Colour c mod 16 on black; above 15 the character blinks.
  const auto attribute = static_cast<std::uint8_t>((color & 15) | (color > 15 ? 0x80 : 0));
  MachineState& machine = Machine();
  if (attribute == machine.text_attribute) return;
  machine.text_attribute = attribute;
  NotifyConsole(ConsoleEventKind::kColor, attribute);
}

void WriteText(std::string_view text) {
  for (char c : text) PutCharacter(static_cast<std::uint8_t>(c));
}

void WriteText(char character) {
  PutCharacter(static_cast<std::uint8_t>(character));
}

void EndLine() {
  NotifyConsole(ConsoleEventKind::kLineEnd);
  NextLine();
}

void WriteLine(std::string_view text) {
  WriteText(text);
  EndLine();
}

}  // namespace bivak
