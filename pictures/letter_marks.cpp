// Setting the marks of a translation's accented letters over the plain letters the stroked
// fonts draw, measured in the kernel's own letters.
#include "pictures/letter_marks.h"

#include <algorithm>

#include "pictures/captions.h"
#include "platform/graphics/graph.h"

namespace bivak {
namespace {

// Rows between a mark's lowest point and the top of its letter's ink, as the Czech captions'
// marks stand over their letters.
constexpr int kGapRows = 2;
// A side caron starts this many columns right of its letter's top (one for the tiny one).
constexpr int kSideGap = 2;

// How far right of its x the middle of a mark's pixels lies, in half pixels.
int HalvesToMiddleOfMark(Accent accent, bool tiny) {
  if (accent == Accent::kAcute) return tiny ? 1 : 4;  // x .. x+1, x .. x+4
  if (accent == Accent::kRing && !tiny) return 1;     // x-2 .. x+3
  return 0;                                           // the others lie around x
}

}  // namespace

std::vector<PlacedMark> MarksOfText(int x, int y, int font, int size, std::string_view text) {
  std::vector<PlacedMark> marks;
  if (std::none_of(text.begin(), text.end(),
                   [](char c) { return PartsOfLetter(c).accent != Accent::kNone; }))
    return marks;
  SetTextStyle(font, kHorizontalDirection, size);
  const std::vector<ScreenLetter> letters = MeasureLetters(x, y, BaseLetters(text));
  // The marks of i and j stand where their dots do, over the x-height.
  const std::vector<ScreenLetter> ex = MeasureLetters(x, y, "x");
  const int x_height_top = !ex.empty() && ex[0].ink ? ex[0].ink_top : y;
  const bool tiny = font == kSmallFont;
  // The marks of every other letter first, then of the ones between: two marks drawn one after
  // the other never touch, and so are read as two.
  for (std::size_t n = 0; n < text.size() && n < letters.size(); ++n) {
    const std::size_t half = (std::min(text.size(), letters.size()) + 1) / 2;
    const std::size_t i = n < half ? 2 * n : 2 * (n - half) + 1;
    const LetterParts parts = PartsOfLetter(text[i]);
    const ScreenLetter& letter = letters[i];
    if (parts.accent == Accent::kNone || !letter.ink) continue;
    if (parts.accent == Accent::kSideCaron) {
      marks.push_back({parts.accent, tiny, letter.top_ink_right + (tiny ? 1 : kSideGap),
                       letter.ink_top + (tiny ? 1 : 3)});
      continue;
    }
    const int top = parts.base == 'i' || parts.base == 'j' ? x_height_top : letter.ink_top;
    // The mark's middle over the ink's, a half pixel rounded up.
    const int halves =
        letter.ink_left + letter.ink_right - HalvesToMiddleOfMark(parts.accent, tiny);
    marks.push_back({parts.accent, tiny, (halves + 1) / 2, top - kGapRows});
  }
  return marks;
}

void DrawPlacedMark(const PlacedMark& mark, int color) {
  using enum Accent;
  switch (mark.accent) {
    case kAcute:
      (mark.tiny ? TinyAcute : DrawAcute)(mark.x, mark.y, color);
      break;
    case kCaron:
      (mark.tiny ? TinyCaron : DrawCaron)(mark.x, mark.y, color);
      break;
    case kRing:
      (mark.tiny ? TinyRing : DrawRing)(mark.x, mark.y, color);
      break;
    case kDiaeresis:
      (mark.tiny ? TinyDiaeresis : DrawDiaeresis)(mark.x, mark.y, color);
      break;
    case kCircumflex:
      (mark.tiny ? TinyCircumflex : DrawCircumflex)(mark.x, mark.y, color);
      break;
    case kSideCaron:
      (mark.tiny ? TinySideCaron : DrawSideCaron)(mark.x, mark.y, color);
      break;
    case kNone:
      break;
  }
}

void TypeMarkedCaption(int color, int x, int y, int font, int size, std::string_view text) {
  TypeCaption(color, x, y, font, size, BaseLetters(text));
  for (const PlacedMark& mark : MarksOfText(x, y, font, size, text)) DrawPlacedMark(mark, color);
}

void OutMarkedText(int x, int y, int font, int size, int color, std::string_view text) {
  SetColor(color);
  SetTextStyle(font, kHorizontalDirection, size);
  OutTextXY(x, y, BaseLetters(text));
  for (const PlacedMark& mark : MarksOfText(x, y, font, size, text)) DrawPlacedMark(mark, color);
}

}  // namespace bivak
