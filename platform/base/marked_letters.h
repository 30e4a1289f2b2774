// The code page's accented letters as the captions draw them: a plain letter of the stroked
// fonts and a hand-drawn accent mark over it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bivak {

enum class Accent : std::uint8_t {
  kNone,
  kAcute,       // á ĺ ŕ
  kCaron,       // č ě ň ř š ž, and the capitals Ď Ť
  kRing,        // ů
  kDiaeresis,   // ä ö ü
  kCircumflex,  // ô
  kSideCaron,   // the caron of ď ľ ť and Ľ: a short stroke beside the letter's top
};

// A letter taken apart: its plain letter and its accent.
struct LetterParts {
  char base;
  Accent accent;
};

// The parts of a Kamenický byte: an accented letter gives its plain letter and accent (á: a and
// the acute), any other byte itself and no accent.
LetterParts PartsOfLetter(char letter);

// The Kamenický letter of a plain letter with an accent, or -1 when the code page has none.
int LetterOfParts(char base, Accent accent);

// `text` with each accented letter written as its plain letter, as a caption draws it before
// its marks; a byte of no accented letter stays.
std::string BaseLetters(std::string_view text);

}  // namespace bivak
