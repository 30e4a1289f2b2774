// Cell-level pieces of the text console shared by the console and its line editor; the
// programs use platform/text/console.h instead.
#pragma once

#include <cstdint>

#include "platform/machine/frontend.h"

namespace bivak {

// Rows of text on the current screen: 25, or 30 of 8 x 16 glyphs in graphics mode.
int ConsoleRowCount();

// Tells the front-end what the console did, for the transcript.
void NotifyConsole(ConsoleEventKind kind, std::uint8_t byte = 0, bool at_line_start = true);

// Puts `character` in the current colour into the cell at `row`, `column` (drawn with the
// 8 x 16 glyph in graphics mode); the cursor stays and the front-end is told nothing.
void PutCell(int row, int column, std::uint8_t character);

// Scrolls the whole screen up by one row; the new last row is blank. The cursor stays.
void ScrollConsoleUp();

}  // namespace bivak
