// The text console: 80 x 25 cells, 16 colours on black. Texts are Kamenický bytes.
#pragma once

#include <string_view>

#include "platform/base/dos_colors.h"
#include "platform/base/short_string.h"

namespace bivak {

// Clears the screen to black and puts the cursor top left.
void ClearScreen();

// Colour of all text written afterwards (a DosColor); a value above 15 is colour c mod 16,
// blinking (kBlinking + the colour).
void SetTextColor(int color);

// Writes at the cursor without a line end; the 80th character of a line moves the cursor to
// the next line, and writing below the last line scrolls the screen up.
void WriteText(std::string_view text);
void WriteText(char character);

// Moves the cursor to the start of the next line (scrolling below the last line).
void EndLine();

// Writes text followed by a line end.
void WriteLine(std::string_view text);

// Echoed line input ended by ENTER: at most 126 characters; Backspace deletes the character
// before the cursor, Delete the one at it; Left, Right, Home and End move the cursor, Up and
// Down recall earlier lines. The result holds the typed characters without the line end.
void ReadLine(ShortString& typed);

inline constexpr int kMaxTypedLine = 126;

// The line ReadLine is editing, for a front-end that also shows it outside the screen (the
// browser's typing field): its characters and the cursor's index among them. `reading` is
// false, the text empty, while no line is being read.
struct LineInEditing {
  bool reading = false;
  std::string_view text;
  int cursor = 0;
};
LineInEditing LineBeingRead();

}  // namespace bivak
