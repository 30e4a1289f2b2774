// Captions in any language: a translation's accented letters drawn as the Czech ones are, a
// plain letter of the stroked font and a hand-drawn mark over it, the marks set where the font
// puts each letter instead of by hand.
#pragma once

#include <string_view>
#include <vector>

#include "platform/base/marked_letters.h"

namespace bivak {

// One mark set over its letter: which, its point (the (x, y) of its drawing), and whether it is
// of the small font's tiny pixel marks.
struct PlacedMark {
  Accent accent;
  bool tiny;
  int x, y;
};

// The marks of the accented letters of `text`, as OutTextXY(x, y, BaseLetters(text)) sets its
// letters in `font` at `size`: each centred over its letter's ink and two rows above it (above
// the x-height for i and j, whose dots the mark takes the place of); the caron of ď ľ ť Ľ beside
// the letter's top. In the order to draw them: those of every other letter first, so that no
// two drawn one after the other touch. Sets that text style when there are any.
std::vector<PlacedMark> MarksOfText(int x, int y, int font, int size, std::string_view text);

// Draws one mark in `color`; it clicks as the Czech marks do (MarksClick).
void DrawPlacedMark(const PlacedMark& mark, int color);

// Types `text` as TypeCaption does, in plain letters, then draws the marks of its accented
// letters in the same colour. A text of plain letters only (every Czech caption) is exactly
// TypeCaption.
void TypeMarkedCaption(int color, int x, int y, int font, int size, std::string_view text);

// OutTextXY of `text` in plain letters in `color`, `font` and `size`, then its marks.
void OutMarkedText(int x, int y, int font, int size, int color, std::string_view text);

}  // namespace bivak
