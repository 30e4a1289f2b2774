// The catalogue tool's checks of a translation against its place on the text screen or the
// graphics screen.
#include "tools/catalogue/screen_checks.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/base/kamenicky.h"
#include "platform/base/marked_letters.h"
#include "platform/translation/parser_words.h"

namespace bivak::catalogue {
namespace {

constexpr int kTextColumns = 80;
constexpr int kBoardDescriptionColumns = 45;
// A caption's font number less one is the index here, in kFontNames and in CaptionFonts, so the
// three must keep one order.
constexpr std::array<const char*, 3> kFontFiles = {"TRIP.FNT", "LITT.FNT", "SANS.FNT"};
constexpr std::array<const char*, 3> kFontNames = {"the triplex font", "the small font",
                                                   "the sans-serif font"};

bool Drawn(const StrokeFont& font, char letter) {
  return FindGlyph(font, static_cast<std::uint8_t>(letter)) != nullptr;
}

// The letter in quotes as a translator wrote it, in UTF-8.
std::string Quoted(char letter) {
  return "\"" + KamenickyToUtf8(std::string(1, letter)) + "\"";
}

}  // namespace

bool LoadCaptionFonts(const std::string& folder, CaptionFonts& fonts, Problems& problems) {
  for (std::size_t i = 0; i < fonts.size(); ++i) {
    const std::string path = folder + "/" + kFontFiles[i];
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration. A file that did
    // not open gives no bytes and is caught by is_open() below.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    if (!in.is_open() || !ParseStrokeFont(bytes, fonts[i])) {
      problems.push_back(path + ": cannot be read as a stroked font");
      return false;
    }
  }
  return true;
}

// The columns a line of this context may take, or 0 for the contexts given no width. CheckLine
// would take that 0 literally and report any line that is not empty.
int ColumnsOfLine(std::string_view context) {
  if (context.starts_with("parser: ") || context == kItemWordsContext ||
      context == "play-again keys" || context == "censored title picture")
    return 0;
  return context == "FILE_ID.DIZ" ? kBoardDescriptionColumns : kTextColumns - 1;
}

void CheckLine(const std::string& where, int columns, const std::string& czech,
               const std::string& text, Problems& problems) {
  // Sizes are compared with columns, so both texts must come in the code page's bytes, one to a
  // letter; in UTF-8 an accented letter would count twice.
  const bool fills_the_screen = columns == kTextColumns - 1 && czech.size() == kTextColumns;
  std::size_t start = 0;
  for (;;) {
    // Without another line break find gives npos, which min turns into the text's end. "ab\ncde"
    // is measured as 2 and then 3 columns, and the loop returns once `end` is 6, the size.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const int used = static_cast<int>(end - start);
    if (fills_the_screen && used != kTextColumns) {
      problems.push_back(where + ": " + std::to_string(used) +
                         " columns, where the Czech fills all 80 and the console's own wrap "
                         "ends the line: make it exactly 80 (pad it with blanks)");
    } else if (!fills_the_screen && used > columns) {
      problems.push_back(where + ": " + std::to_string(used) + " columns; " +
                         (columns == kTextColumns - 1
                              ? "a line of the text screen holds 79 (the 80th makes the console "
                                "wrap, and the line's end then leaves an empty line)"
                              : "a line of FILE_ID.DIZ holds " + std::to_string(columns)));
    }
    if (end == text.size()) return;
    start = end + 1;
  }
}

void CheckCaption(const std::string& where, const CaptionPlace& place, const std::string& text,
                  const CaptionFonts& fonts, Problems& problems) {
  // The font number must be 1 to 3; nothing here tests it before it is used as an index.
  const StrokeFont& font = fonts[place.font - 1];
  const char* font_name = kFontNames[place.font - 1];
  std::string undrawn;
  for (const char letter : text) {
    const LetterParts parts = PartsOfLetter(letter);
    // A letter passes with a glyph of its own, or when it has an accent and the font has its base
    // letter. A missing letter without an accent has no such second chance.
    const bool drawn =
        Drawn(font, letter) || (parts.accent != Accent::kNone && Drawn(font, parts.base));
    if (!drawn && undrawn.find(Quoted(letter)) == std::string::npos)
      undrawn += (undrawn.empty() ? "" : ", ") + Quoted(letter);
  }
  if (!undrawn.empty()) {
    problems.push_back(where + ": " + undrawn + " cannot be drawn on this caption: " + font_name +
                       " has no such letter, and no accent mark makes it of one it has");
    return;
  }
  // What the program writes after the caption is measured with it, since both have to fit in the
  // same place.
  const std::string drawn = BaseLetters(text) + std::string(place.followed_by);
  const int width = StrokeTextWidth(font, place.size, drawn);
  int ink_left = 0;
  int ink_right = 0;
  if (!StrokeTextInk(font, place.size, drawn, ink_left, ink_right)) return;
  // Where the program puts it (centred ones by their advance, as the programs centre them).
  int from = place.x;
  std::string span = "from x " + std::to_string(place.x) + " to " + std::to_string(place.right);
  if (place.anchor == Anchor::kCentred) {
    // Between 0 and 200 a text 120 wide starts at 40; one of 220 starts at -10 and so sticks out
    // on both sides.
    from = place.left + (place.right - place.left - width) / 2;
  } else if (place.anchor == Anchor::kCentredLikeCzech) {
    // Here `x` is where the Czech text starts, and the translation keeps its middle: with x 50,
    // Czech 100 wide and a translation of 140, it starts at 30.
    from = place.x + (StrokeTextWidth(font, place.size, place.czech) - width) / 2;
  }
  if (place.anchor != Anchor::kLeft)
    span =
        "centred, between x " + std::to_string(place.left) + " and " + std::to_string(place.right);
  // Ink is what must fit, not the advance used for centring. `ink_right` is the last inked pixel
  // and `right` the first one outside, hence the 1: from 10, with ink 0 to 94 and a right of 100,
  // 5 pixels are too many. Only the worse side is reported.
  const int overhang = std::max(place.left - (from + ink_left), from + ink_right + 1 - place.right);
  if (overhang <= 0) return;
  const std::string after =
      place.followed_by.empty()
          ? ""
          : " with the \"" + KamenickyToUtf8(place.followed_by) + "\" that follows it";
  problems.push_back(where + ": " + std::to_string(ink_right - ink_left + 1) + " pixels wide" +
                     after + " in " + font_name + " at size " + std::to_string(place.size) + ", " +
                     std::to_string(overhang) + " more than its place (" + span +
                     ") holds: shorten it");
}

}  // namespace bivak::catalogue
