// The words drawn on the graphics screen since it was last cleared, with the small marks drawn
// over their letters: the record a front-end reads the screen's words from (ScreenWords). The
// kernel keeps it as it draws; the machine's screen itself holds only pixels.
#pragma once

#include <string>
#include <vector>

namespace bivak {

// One letter of a drawn text.
struct ScreenLetter {
  int left = 0, right = 0;  // the letter's advance, from its pen position to the next
  bool ink = false;         // a space has none; then the ink box below is empty
  int ink_left = 0, ink_top = 0, ink_right = 0, ink_bottom = 0;
  // The rightmost ink of its top sixth (a tall letter's top, above a t's bar): the caron of
  // ď ľ ť stands right of it.
  int top_ink_right = 0;
};

// A text as drawn: where, what, in which colour, font and size, and its letters' boxes.
struct ScreenText {
  int x = 0;
  int y = 0;
  std::string text;  // Kamenický
  int color = 0;
  int font = 0;  // 0 for the bitmap font
  int size = 1;
  int space_width = 0;                // the advance of a space in this font and size
  int line_top = 0, line_bottom = 0;  // the rows of a line of this font and size
  std::vector<ScreenLetter> letters;  // one per byte of `text`
};

// One stroke of a small mark; a pixel has both ends the same.
struct ScreenStroke {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Strokes that touch the stroke before them in the same colour, forming one mark.
struct ScreenMark {
  int color = 0;
  int left = 0, top = 0, right = 0, bottom = 0;  // the box of its pixels
  bool too_big = false;                          // grown past a mark's size: a drawing, not a mark
  std::vector<ScreenStroke> strokes;
};

struct ScreenRecord {
  // Each text drawn since the screen was last cleared (up to 256), at its place, in the order
  // first drawn. Drawn again at the same place it replaces what was there (a caption typed
  // letter by letter); the same text drawn there again in colour 0 over its colour is gone
  // (wiped). Elsewhere a text in colour 0 is kept only where it changed pixels: black ink on a
  // colour, not a shadow on black.
  std::vector<ScreenText> texts;
  // The small marks drawn with Line and PutPixel since the screen was last cleared (in any
  // colour but 0; up to 512), for reading accents over the letters of `texts`.
  std::vector<ScreenMark> marks;
};

// The record of this process's graphics screen.
extern ScreenRecord DrawnScreenWords;

// Forgets every text and mark: the graphics screen was cleared, or left.
inline void ForgetScreenWords() {
  DrawnScreenWords.texts.clear();
  DrawnScreenWords.marks.clear();
}

}  // namespace bivak
