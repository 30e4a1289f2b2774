// ReadLine, the console's line editor: echo, at most 126 characters, Backspace and Delete,
// Left, Right, Home and End inside the line, and Up and Down through the lines typed before.
//
// What the transcript shows of a line: every character that enters it, as typed (also when it
// is inserted in the middle); a backspace for every character that leaves it (Backspace,
// Delete, or the whole line when Up or Down replaces it); a line end each time the end of the
// line reaches a new row at column 80. Cursor keys and the tail redrawn after an edit in the
// middle write nothing. Plain typing and Backspace at the end therefore read exactly as they
// always did, and the characters less the backspaces are the length of the line.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/machine/machine.h"
#include "platform/records/session_records.h"
#include "platform/text/console.h"
#include "platform/text/console_cells.h"
#include "platform/text/key_input.h"
#include "platform/text/keyboard.h"

namespace bivak {

namespace {

constexpr std::uint8_t kDeleteKey = 127;  // what many terminals send for Backspace
constexpr int kHistorySize = 32;

// Scan codes of the editing keys (the byte after the 0 of an extended key).
constexpr std::uint8_t kScanHome = 71;
constexpr std::uint8_t kScanUp = 72;
constexpr std::uint8_t kScanLeft = 75;
constexpr std::uint8_t kScanRight = 77;
constexpr std::uint8_t kScanEnd = 79;
constexpr std::uint8_t kScanDown = 80;
constexpr std::uint8_t kScanDelete = 83;

// The line being typed and where it stands. Screen places are cell numbers,
// row * 80 + column; the cell after the last character (where typing appends) is always on
// the screen, so the whole line is.
struct EditedLine {
  ShortString& text;
  int cursor = 0;  // index in `text`, 0 to its length
  int start = 0;   // cell of the first character; one row less at each scroll
};

void PlaceCursor(const EditedLine& line) {
  MachineState& machine = Machine();
  const int cell = line.start + line.cursor;
  machine.cursor_row = cell / kTextColumns;
  machine.cursor_column = cell % kTextColumns;
  ++machine.screen_version;
}

void MoveCursor(EditedLine& line, int index) {
  line.cursor = std::clamp(index, 0, static_cast<int>(line.text.length));
  PlaceCursor(line);
}

// Redraws the characters from `from` to the end of the line; `blank_after` also clears the
// cell behind the last one, which a character removed has just left.
void RedrawTail(const EditedLine& line, int from, bool blank_after) {
  const int end = line.text.length + (blank_after ? 1 : 0);
  for (int index = from; index < end; ++index) {
    const int cell = line.start + index;
    const auto character =
        index < line.text.length ? static_cast<std::uint8_t>(line.text.chars[index]) : ' ';
    PutCell(cell / kTextColumns, cell % kTextColumns, character);
  }
}

// Inserts `character` at the cursor and steps past it; a full line takes nothing.
void InsertAtCursor(EditedLine& line, std::uint8_t character) {
  ShortString& text = line.text;
  if (text.length >= kMaxTypedLine) return;
  auto* chars = text.chars.data();
  std::copy_backward(chars + line.cursor, chars + text.length, chars + text.length + 1);
  chars[line.cursor] = static_cast<char>(character);
  ++text.length;
  NotifyConsole(ConsoleEventKind::kCharacter, character);
  RedrawTail(line, line.cursor, false);
  ++line.cursor;
  // The end has reached the next row: the automatic wrap, and a scroll below the last row.
  const int end_cell = line.start + text.length;
  if (end_cell % kTextColumns == 0) {
    NotifyConsole(ConsoleEventKind::kLineEnd);
    if (end_cell >= ConsoleRowCount() * kTextColumns) {
      ScrollConsoleUp();
      line.start -= kTextColumns;
    }
  }
  PlaceCursor(line);
}

// Removes the character at `index`; the rest of the line closes up.
void RemoveAt(EditedLine& line, int index) {
  ShortString& text = line.text;
  auto* chars = text.chars.data();
  std::copy(chars + index + 1, chars + text.length, chars + index);
  --text.length;
  NotifyConsole(ConsoleEventKind::kBackspace);
  RedrawTail(line, index, true);
}

void EraseBeforeCursor(EditedLine& line) {
  if (line.cursor == 0) return;
  --line.cursor;
  RemoveAt(line, line.cursor);
  PlaceCursor(line);
}

void EraseAtCursor(EditedLine& line) {
  if (line.cursor == line.text.length) return;
  RemoveAt(line, line.cursor);
  PlaceCursor(line);
}

// Lines typed earlier, for Up and Down.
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

// The line ReadLine is editing now, null outside it (LineBeingRead).
const EditedLine* line_in_editing = nullptr;

// Points line_in_editing at a line for as long as ReadLine edits it, however ReadLine is left.
class EditingLine {
 public:
  explicit EditingLine(const EditedLine& line) { line_in_editing = &line; }
  ~EditingLine() { line_in_editing = nullptr; }
  EditingLine(const EditingLine&) = delete;
  EditingLine& operator=(const EditingLine&) = delete;
};

// Erases the whole line, wherever the cursor is, and types `replacement` instead.
void ReplaceLine(EditedLine& line, std::string_view replacement) {
  MoveCursor(line, line.text.length);
  while (line.cursor > 0) EraseBeforeCursor(line);
  for (char c : replacement) InsertAtCursor(line, static_cast<std::uint8_t>(c));
}

}  // namespace

void ReadLine(ShortString& typed) {
  typed.Clear();
  TakeSnapshot();
  const MachineState& machine = Machine();
  EditedLine line{typed, 0, machine.cursor_row * kTextColumns + machine.cursor_column};
  const EditingLine editing(line);
  int history_age = 0;  // 0: the line being typed; n: the n-th line back
  for (;;) {
    const auto key = static_cast<std::uint8_t>(NextKey());
    if (key == 0) {
      switch (static_cast<std::uint8_t>(NextKey())) {
        case kScanLeft:
          MoveCursor(line, line.cursor - 1);
          break;
        case kScanRight:
          MoveCursor(line, line.cursor + 1);
          break;
        case kScanHome:
          MoveCursor(line, 0);
          break;
        case kScanEnd:
          MoveCursor(line, typed.length);
          break;
        case kScanDelete:
          EraseAtCursor(line);
          break;
        case kScanUp:
          if (history_age < history.count) ReplaceLine(line, history.Back(++history_age));
          break;
        case kScanDown:
          if (history_age > 0) {
            --history_age;
            ReplaceLine(line,
                        history_age == 0 ? std::string_view() : history.Back(history_age).view());
          }
          break;
        default:
          break;  // other extended keys do nothing here
      }
      continue;
    }
    if (key == static_cast<std::uint8_t>(kEnterKey)) break;
    if (key == static_cast<std::uint8_t>(kBackspaceKey) || key == kDeleteKey) {
      EraseBeforeCursor(line);
      continue;
    }
    if (key < 32) continue;  // other control keys are not part of a line
    InsertAtCursor(line, key);
  }
  MoveCursor(line, typed.length);
  EndLine();
  history.Add(typed);
}

LineInEditing LineBeingRead() {
  if (line_in_editing == nullptr) return {};
  return {true, line_in_editing->text.view(), line_in_editing->cursor};
}

}  // namespace bivak
