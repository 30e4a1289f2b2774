// The words of the graphics screen read as a sighted reader reads them, for a front-end that
// offers them as text: the texts the kernel drew with the small marks drawn over their letters.
#pragma once

#include <string>
#include <vector>

#include "platform/machine/screen_record.h"

namespace bivak {

enum class AccentKind { kNone, kAcute, kCaron, kRing, kDot, kCircumflex, kSideCaron };

// The accent a mark's strokes draw: strokes rising to the right and falling to the right a
// caron when their ends spread wider on the top row (a V), a circumflex when wider on the bottom
// row (a roof), a ring when they close alike (the small font's diamond); strokes only rising to
// the right an acute; level strokes on three rows or more a ring; a square of one or two pixels
// a dot, half a diaeresis; upright strokes two to four rows high, their lower end no further
// right, the side caron of ď ľ ť; anything else (and a mark grown too big) none.
AccentKind AccentOfMark(const ScreenMark& mark);

// The texts in reading order (top to bottom, a line left to right; a text drawn over others
// last), each with the accents of the marks over its letters, in UTF-8: two dots over a letter
// are its diaeresis, a side caron belongs to the letter whose top it stands beside. A shadow or
// outline (the same text a few pixels off an earlier one) is read once; runs of blanks read as one.
// The lines of a paragraph (one font and size, each at most a line's height below the one before)
// are joined by a space, a word broken by a hyphen at a line's end is joined whole; a drop capital
// (one big letter with the first line beside it) is joined to that line, with a space only when the
// line's ink starts half again a space's width after the capital's or further. Everything else
// stands on a line of its own: lines are separated by "\n".
std::string ScreenWords(const std::vector<ScreenText>& texts, const std::vector<ScreenMark>& marks);

}  // namespace bivak
