// The text console: cells, cursor, colour, automatic wrap and scrolling, and the line input.
// While graphics mode is on, characters are drawn onto the graphics screen at the cursor with
// the 8 x 16 glyphs, as the VGA BIOS does; the transcript gets every character either way.
#include "platform/console.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/frontend.h"
#include "platform/key_input.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/screen_render.h"
#include "platform/session_records.h"

namespace bivak {

namespace {

constexpr int kGraphicsTextRows = kScreenHeight / kGlyphHeight;  // 30 in 640 x 480
constexpr std::uint8_t kDeleteKey = 127;
constexpr int kHistorySize = 32;

// Scan codes of the editing keys (the byte after the 0 of an extended key).
constexpr std::uint8_t kScanUp = 72;
constexpr std::uint8_t kScanDown = 80;

int RowCount() {
  return Machine().graphics_mode ? kGraphicsTextRows : kTextRows;
}

void Notify(ConsoleEventKind kind, std::uint8_t byte = 0, bool at_line_start = true) {
  CurrentFrontend().OnConsoleEvent(ConsoleEvent{kind, byte, at_line_start});
}

// The glyph of `character` in `color` over black, in the character cell at the cursor.
void DrawGlyphOnGraphics(std::uint8_t character, std::uint8_t color) {
  MachineState& machine = Machine();
  const auto glyph = TextGlyph(character);
  const int left = machine.cursor_column * kGlyphWidth;
  const int top = machine.cursor_row * kGlyphHeight;
  for (int y = 0; y < kGlyphHeight; ++y) {
    std::uint8_t* row = &machine.framebuffer[(top + y) * kScreenWidth + left];
    for (int x = 0; x < kGlyphWidth; ++x) row[x] = (glyph[y] & (0x80 >> x)) ? color : 0;
  }
}

void ScrollUp() {
  MachineState& machine = Machine();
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

void NextLine() {
  MachineState& machine = Machine();
  machine.cursor_column = 0;
  if (++machine.cursor_row >= RowCount()) {
    ScrollUp();
    machine.cursor_row = RowCount() - 1;
  }
  ++machine.screen_version;
}

// Puts a character into the cell at the cursor without moving it.
void PutAtCursor(std::uint8_t character) {
  MachineState& machine = Machine();
  if (machine.graphics_mode) {
    DrawGlyphOnGraphics(character, machine.text_attribute & 15);
  } else {
    machine.text[machine.cursor_row * kTextColumns + machine.cursor_column] =
        TextCell{character, machine.text_attribute};
  }
  ++machine.screen_version;
}

void PutCharacter(std::uint8_t character) {
  PutAtCursor(character);
  Notify(ConsoleEventKind::kCharacter, character);
  if (++Machine().cursor_column >= kTextColumns) {
    Notify(ConsoleEventKind::kLineEnd);
    NextLine();
  }
}

// Steps the cursor back over the last echoed character and blanks its cell.
void EraseBack() {
  MachineState& machine = Machine();
  if (machine.cursor_column > 0) {
    --machine.cursor_column;
  } else if (machine.cursor_row > 0) {
    --machine.cursor_row;
    machine.cursor_column = kTextColumns - 1;
  }
  PutAtCursor(' ');
  Notify(ConsoleEventKind::kBackspace);
}

// Lines typed earlier, for Up and Down in ReadLine.
struct LineHistory {
  std::array<ShortString, kHistorySize> lines{};
  int count = 0;  // entries held, newest at (newest_index)
  int newest_index = -1;

  void Add(const ShortString& line) {
    if (line.empty()) return;
    if (count > 0 && lines[newest_index] == line) return;
    newest_index = (newest_index + 1) % kHistorySize;
    lines[newest_index] = line;
    if (count < kHistorySize) ++count;
  }
  // Entry `age` steps back (1 is the newest).
  const ShortString& Back(int age) const {
    return lines[((newest_index - (age - 1)) % kHistorySize + kHistorySize) % kHistorySize];
  }
};

LineHistory history;

// Erases the echoed line and echoes `replacement` instead.
void ReplaceTypedLine(ShortString& line, std::string_view replacement) {
  while (!line.empty()) {
    EraseBack();
    --line.length;
  }
  for (char c : replacement) {
    if (line.length >= kMaxTypedLine) break;
    line.chars[line.length++] = c;
    PutCharacter(static_cast<std::uint8_t>(c));
  }
}

}  // namespace

void ClearScreen() {
  MachineState& machine = Machine();
  Notify(ConsoleEventKind::kClear, 0, machine.cursor_column == 0);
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
  Notify(ConsoleEventKind::kColor, attribute);
}

void WriteText(std::string_view text) {
  for (char c : text) PutCharacter(static_cast<std::uint8_t>(c));
}

void WriteText(char character) {
  PutCharacter(static_cast<std::uint8_t>(character));
}

void EndLine() {
  Notify(ConsoleEventKind::kLineEnd);
  NextLine();
}

void WriteLine(std::string_view text) {
  WriteText(text);
  EndLine();
}

void ReadLine(ShortString& line) {
  line.Clear();
  TakeSnapshot();
  int history_age = 0;  // 0: the line being typed; n: the n-th line back
  for (;;) {
    const auto key = static_cast<std::uint8_t>(NextKey());
    if (key == 0) {
      const auto scan = static_cast<std::uint8_t>(NextKey());
      if (scan == kScanUp && history_age < history.count) {
        ReplaceTypedLine(line, history.Back(++history_age));
      } else if (scan == kScanDown && history_age > 0) {
        --history_age;
        ReplaceTypedLine(line,
                         history_age == 0 ? std::string_view() : history.Back(history_age).view());
      }
      continue;  // other extended keys do nothing here
    }
    if (key == static_cast<std::uint8_t>(kEnterKey)) break;
    if (key == static_cast<std::uint8_t>(kBackspaceKey) || key == kDeleteKey) {
      if (!line.empty()) {
        EraseBack();
        --line.length;
      }
      continue;
    }
    if (key < 32) continue;  // other control keys are not part of a line
    if (line.length >= kMaxTypedLine) continue;
    line.chars[line.length++] = static_cast<char>(key);
    PutCharacter(key);
  }
  EndLine();
  history.Add(line);
}

}  // namespace bivak
