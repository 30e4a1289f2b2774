// Reading the graphics screen's texts and marks as words: accents onto their letters, the texts
// in reading order, joined into paragraphs.
#include "platform/graphics/screen_words.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "platform/base/kamenicky.h"
#include "platform/base/marked_letters.h"
#include "platform/base/utf8.h"

namespace bivak {

namespace {

constexpr int kShadowReach = 3;  // a copy this many pixels off another is its shadow
constexpr int kMarkReach = 6;    // a mark stands at most this far above its letter's ink
constexpr int kSideReach = 4;    // a side caron starts at most this far right of its letter's top

struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;
};

bool Overlap(const Box& a, const Box& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

bool RowsOverlap(const Box& a, const Box& b) {
  return a.top <= b.bottom && b.top <= a.bottom;
}

// The accents read over one letter.
struct LetterAccents {
  bool acute = false, caron = false, ring = false, circumflex = false;
  int dots = 0;  // two make a diaeresis
};

// One text as it is read.
struct Reading {
  const ScreenText* text = nullptr;
  Box box;  // of its ink
  std::vector<LetterAccents> accents;
};

std::optional<Box> InkBox(const ScreenText& text) {
  std::optional<Box> box;
  for (const ScreenLetter& letter : text.letters) {
    if (!letter.ink) continue;
    if (!box) box = Box{letter.ink_left, letter.ink_top, letter.ink_right, letter.ink_bottom};
    box->left = std::min(box->left, letter.ink_left);
    box->top = std::min(box->top, letter.ink_top);
    box->right = std::max(box->right, letter.ink_right);
    box->bottom = std::max(box->bottom, letter.ink_bottom);
  }
  return box;
}

bool IsShadowOf(const ScreenText& copy, const ScreenText& text) {
  return copy.text == text.text && copy.font == text.font && copy.size == text.size &&
         std::abs(copy.x - text.x) <= kShadowReach && std::abs(copy.y - text.y) <= kShadowReach;
}

// The texts worth reading, each once, in the order first drawn.
std::vector<Reading> Readings(const std::vector<ScreenText>& texts) {
  std::vector<Reading> readings;
  for (const ScreenText& text : texts) {
    if (text.letters.size() != text.text.size()) continue;
    const std::optional<Box> box = InkBox(text);
    if (!box) continue;
    if (std::any_of(readings.begin(), readings.end(),
                    [&](const Reading& r) { return IsShadowOf(text, *r.text); })) {
      continue;
    }
    readings.push_back({&text, *box, std::vector<LetterAccents>(text.text.size())});
  }
  return readings;
}

void AddAccent(AccentKind kind, LetterAccents& accents) {
  switch (kind) {
    case AccentKind::kAcute:
      accents.acute = true;
      break;
    case AccentKind::kCaron:
    case AccentKind::kSideCaron:
      accents.caron = true;
      break;
    case AccentKind::kRing:
      accents.ring = true;
      break;
    case AccentKind::kCircumflex:
      accents.circumflex = true;
      break;
    case AccentKind::kDot:
      ++accents.dots;
      break;
    case AccentKind::kNone:
      break;
  }
}

// The letter a side caron stands beside: its top level with the mark's, its ink ending just
// left of it.
void PlaceSideCaron(const ScreenMark& mark, std::vector<Reading>& readings) {
  // The text drawn on top first.
  for (std::size_t r = readings.size(); r-- > 0;) {
    Reading& reading = readings[r];
    const auto& letters = reading.text->letters;
    for (std::size_t i = 0; i < letters.size(); ++i) {
      const ScreenLetter& letter = letters[i];
      if (!letter.ink || mark.left <= letter.top_ink_right ||
          mark.left - letter.top_ink_right > kSideReach || std::abs(mark.top - letter.ink_top) > 2)
        continue;
      AddAccent(AccentKind::kSideCaron, reading.accents[i]);
      return;
    }
  }
}

// Puts the accent of `mark` on the letter it stands over: the letter whose ink centre is
// nearest the mark's centre, within half the letter's advance, with the mark above the middle
// of the letter and not far above its ink.
void PlaceMark(const ScreenMark& mark, std::vector<Reading>& readings) {
  const AccentKind kind = AccentOfMark(mark);
  if (kind == AccentKind::kNone) return;
  if (kind == AccentKind::kSideCaron) {
    PlaceSideCaron(mark, readings);
    return;
  }
  const int mark_centre2 = mark.left + mark.right;  // doubled, to stay in whole pixels
  const int mark_middle2 = mark.top + mark.bottom;
  Reading* best = nullptr;
  std::size_t best_letter = 0;
  int best_distance2 = 0;
  for (Reading& reading : readings) {
    const auto& letters = reading.text->letters;
    for (std::size_t i = 0; i < letters.size(); ++i) {
      const ScreenLetter& letter = letters[i];
      if (!letter.ink) continue;
      if (mark_middle2 > letter.ink_top + letter.ink_bottom) continue;
      if (letter.ink_top - mark.bottom > kMarkReach) continue;
      const int distance2 = std::abs(mark_centre2 - (letter.ink_left + letter.ink_right));
      if (distance2 > letter.right - letter.left) continue;
      // The later text wins a tie: it is drawn on top.
      if (best == nullptr || distance2 <= best_distance2) {
        best = &reading;
        best_letter = i;
        best_distance2 = distance2;
      }
    }
  }
  if (best != nullptr) AddAccent(kind, best->accents[best_letter]);
}

// Whether `later` is read after `text`: on a line below it, or on its line to its right.
bool ReadAfter(const Box& later, const Box& text) {
  return later.top > text.bottom || (RowsOverlap(later, text) && later.left >= text.right);
}

// Reading order: each text before the first text read after it; a text drawn over another
// (a closing word over a page) is read last.
std::vector<Reading> InReadingOrder(std::vector<Reading> drawn) {
  std::vector<Reading> order;
  for (Reading& reading : drawn) {
    auto at = order.end();
    const bool over = std::any_of(order.begin(), order.end(),
                                  [&](const Reading& r) { return Overlap(r.box, reading.box); });
    if (!over) {
      at = std::find_if(order.begin(), order.end(),
                        [&](const Reading& r) { return ReadAfter(r.box, reading.box); });
    }
    order.insert(at, std::move(reading));
  }
  return order;
}

// The letter of Kamenický byte `base` with these accents: the code page's own letter where it
// has one, else the base letter and combining marks.
void AppendLetter(std::string& out, char base, const LetterAccents& accents) {
  struct Found {
    bool there;
    Accent accent;
    char32_t combining;
  };
  const std::array<Found, 5> found = {{{accents.acute, Accent::kAcute, U'\u0301'},
                                       {accents.caron, Accent::kCaron, U'\u030C'},
                                       {accents.ring, Accent::kRing, U'\u030A'},
                                       {accents.dots >= 2, Accent::kDiaeresis, U'\u0308'},
                                       {accents.circumflex, Accent::kCircumflex, U'\u0302'}}};
  const auto count =
      std::count_if(found.begin(), found.end(), [](const Found& f) { return f.there; });
  if (count == 1) {
    const Found& one =
        *std::find_if(found.begin(), found.end(), [](const Found& f) { return f.there; });
    int letter = LetterOfParts(base, one.accent);
    // A caron over d, l or t reads as theirs, which stands beside them.
    if (letter < 0 && one.accent == Accent::kCaron)
      letter = LetterOfParts(base, Accent::kSideCaron);
    if (letter >= 0) {
      AppendUtf8(out, KamenickyToUnicode(static_cast<std::uint8_t>(letter)));
      return;
    }
  }
  AppendUtf8(out, KamenickyToUnicode(static_cast<std::uint8_t>(base)));
  for (const Found& f : found)
    if (f.there) AppendUtf8(out, f.combining);
}

// A reading's words in UTF-8, its runs of blanks as one blank, none at its ends.
std::string Words(const Reading& reading) {
  std::string out;
  const std::string& text = reading.text->text;
  bool blank = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ') {
      blank = !out.empty();
      continue;
    }
    if (blank) out += ' ';
    blank = false;
    AppendLetter(out, text[i], reading.accents[i]);
  }
  return out;
}

// Whether the reading starts with a small letter (a-z, or one of the code page's).
bool StartsLowerCase(const Reading& reading) {
  const std::string& text = reading.text->text;
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return false;
  const char32_t letter = kKamenickyToUnicode[static_cast<std::uint8_t>(text[first])];
  return (letter >= U'a' && letter <= U'z') ||
         std::u32string_view(U"áäčďéěíĺľňóôöőŕřšťúůüűýž").find(letter) != std::u32string_view::npos;
}

bool EndsInBrokenWord(const std::string& words) {
  return words.size() >= 2 && words.back() == '-' && words[words.size() - 2] != ' ' &&
         words[words.size() - 2] != '-';
}

// A drop capital: one letter, taller than the line beside it to its right.
bool IsDropCapital(const Reading& capital, const Reading& line) {
  const auto& letters = capital.text->letters;
  return std::count_if(letters.begin(), letters.end(),
                       [](const ScreenLetter& l) { return l.ink; }) == 1 &&
         capital.box.bottom - capital.box.top > line.box.bottom - line.box.top &&
         line.box.left > capital.box.right && line.box.top >= capital.box.top &&
         line.box.top <= capital.box.bottom;
}

// The next line of a paragraph: in the same font and size, to the right on the same line or
// on a line below, with no more than a line's height between the two lines.
bool NextLineOf(const Reading& line, const Reading& next) {
  const ScreenText& a = *line.text;
  const ScreenText& b = *next.text;
  return b.font == a.font && b.size == a.size && ReadAfter(next.box, line.box) &&
         b.line_top - a.line_bottom <= a.line_bottom - a.line_top;
}

}  // namespace

AccentKind AccentOfMark(const ScreenMark& mark) {
  if (mark.too_big || mark.strokes.empty()) return AccentKind::kNone;
  bool rising = false;
  bool falling = false;
  bool level = false;
  std::vector<int> level_rows;
  // The columns of the strokes' ends on the mark's top and bottom rows: a V spreads at its top.
  int top_left = mark.right, top_right = mark.left, bottom_left = mark.right,
      bottom_right = mark.left;
  for (const ScreenStroke& stroke : mark.strokes) {
    for (const auto& [x, y] : {std::pair{stroke.x1, stroke.y1}, std::pair{stroke.x2, stroke.y2}}) {
      if (y == mark.top) {
        top_left = std::min(top_left, x);
        top_right = std::max(top_right, x);
      }
      if (y == mark.bottom) {
        bottom_left = std::min(bottom_left, x);
        bottom_right = std::max(bottom_right, x);
      }
    }
    const int dx = stroke.x2 - stroke.x1;
    const int dy = stroke.y2 - stroke.y1;
    if (dx == 0 && dy == 0) {
      // A pixel: a slope with each pixel diagonally next to it.
      for (const ScreenStroke& other : mark.strokes) {
        if (other.x1 != other.x2 || other.y1 != other.y2) continue;
        const int ox = other.x1 - stroke.x1;
        const int oy = other.y1 - stroke.y1;
        if (std::abs(ox) == 1 && std::abs(oy) == 1) (ox * oy < 0 ? rising : falling) = true;
      }
    } else if (dy == 0) {
      level = true;
      if (std::find(level_rows.begin(), level_rows.end(), stroke.y1) == level_rows.end())
        level_rows.push_back(stroke.y1);
    } else if (dx != 0) {
      (dx * dy < 0 ? rising : falling) = true;  // screen rows grow downwards
    }
  }
  const int width = mark.right - mark.left + 1;
  const int height = mark.bottom - mark.top + 1;
  if (rising && falling) {
    const int top_spread = top_right - top_left;
    const int bottom_spread = bottom_right - bottom_left;
    if (top_spread > bottom_spread) return AccentKind::kCaron;
    if (bottom_spread > top_spread) return AccentKind::kCircumflex;
    return AccentKind::kRing;
  }
  if (rising && !level) return AccentKind::kAcute;
  if (!rising && !falling && level && level_rows.size() >= 3) return AccentKind::kRing;
  if (rising || falling) return AccentKind::kNone;
  if (width == height && width <= 2) return AccentKind::kDot;
  // Upright strokes only, stepping left as they go down (or straight down).
  if (!level && width <= 3 && height >= 2 && height <= 4 && bottom_left <= top_left)
    return AccentKind::kSideCaron;
  return AccentKind::kNone;
}

std::string ScreenWords(const std::vector<ScreenText>& texts,
                        const std::vector<ScreenMark>& marks) {
  std::vector<Reading> readings = Readings(texts);
  for (const ScreenMark& mark : marks) PlaceMark(mark, readings);
  readings = InReadingOrder(std::move(readings));

  std::string out;
  const Reading* previous = nullptr;
  std::string previous_words;
  for (const Reading& reading : readings) {
    std::string words = Words(reading);
    if (previous != nullptr) {
      if (IsDropCapital(*previous, reading)) {
        const ScreenLetter& first =
            *std::find_if(reading.text->letters.begin(), reading.text->letters.end(),
                          [](const ScreenLetter& l) { return l.ink; });
        // Between the letters of a word the ink stands less than a space apart; between words
        // a space and the letters' side bearings: half again a space tells them apart.
        if (2 * (first.ink_left - previous->box.right) >= 3 * reading.text->space_width) out += ' ';
      } else if (NextLineOf(*previous, reading)) {
        if (EndsInBrokenWord(previous_words) && StartsLowerCase(reading)) {
          out.pop_back();
        } else {
          out += ' ';
        }
      } else {
        out += '\n';
      }
    }
    out += words;
    previous = &reading;
    previous_words = std::move(words);
  }
  return out;
}

}  // namespace bivak
