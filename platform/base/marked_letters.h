// The code page's accented letters as the captions draw them: a plain letter of the stroked
// fonts and a hand-drawn accent mark over it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/kamenicky.h"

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

namespace detail {

struct MarkedLetter {
  char letter;  // Kamenický
  char base;
  Accent accent;
};

// Every accented letter of the code page. The caron of the tall small letters d, l and t, and of
// the capital L, stands beside their tops, as Czech and Slovak print it; the other capitals take
// theirs above.
constexpr std::array<MarkedLetter, 44> kMarkedLetters = {{
    {"á"_k[0], 'a', Accent::kAcute},      {"é"_k[0], 'e', Accent::kAcute},
    {"í"_k[0], 'i', Accent::kAcute},      {"ó"_k[0], 'o', Accent::kAcute},
    {"ú"_k[0], 'u', Accent::kAcute},      {"ý"_k[0], 'y', Accent::kAcute},
    {"ĺ"_k[0], 'l', Accent::kAcute},      {"ŕ"_k[0], 'r', Accent::kAcute},
    {"Á"_k[0], 'A', Accent::kAcute},      {"É"_k[0], 'E', Accent::kAcute},
    {"Í"_k[0], 'I', Accent::kAcute},      {"Ó"_k[0], 'O', Accent::kAcute},
    {"Ú"_k[0], 'U', Accent::kAcute},      {"Ý"_k[0], 'Y', Accent::kAcute},
    {"Ĺ"_k[0], 'L', Accent::kAcute},      {"Ŕ"_k[0], 'R', Accent::kAcute},
    {"č"_k[0], 'c', Accent::kCaron},      {"ě"_k[0], 'e', Accent::kCaron},
    {"ň"_k[0], 'n', Accent::kCaron},      {"ř"_k[0], 'r', Accent::kCaron},
    {"š"_k[0], 's', Accent::kCaron},      {"ž"_k[0], 'z', Accent::kCaron},
    {"Č"_k[0], 'C', Accent::kCaron},      {"Ď"_k[0], 'D', Accent::kCaron},
    {"Ě"_k[0], 'E', Accent::kCaron},      {"Ň"_k[0], 'N', Accent::kCaron},
    {"Ř"_k[0], 'R', Accent::kCaron},      {"Š"_k[0], 'S', Accent::kCaron},
    {"Ť"_k[0], 'T', Accent::kCaron},      {"Ž"_k[0], 'Z', Accent::kCaron},
    {"ď"_k[0], 'd', Accent::kSideCaron},  {"ľ"_k[0], 'l', Accent::kSideCaron},
    {"ť"_k[0], 't', Accent::kSideCaron},  {"Ľ"_k[0], 'L', Accent::kSideCaron},
    {"ů"_k[0], 'u', Accent::kRing},       {"Ů"_k[0], 'U', Accent::kRing},
    {"ä"_k[0], 'a', Accent::kDiaeresis},  {"ö"_k[0], 'o', Accent::kDiaeresis},
    {"ü"_k[0], 'u', Accent::kDiaeresis},  {"Ä"_k[0], 'A', Accent::kDiaeresis},
    {"Ö"_k[0], 'O', Accent::kDiaeresis},  {"Ü"_k[0], 'U', Accent::kDiaeresis},
    {"ô"_k[0], 'o', Accent::kCircumflex}, {"Ô"_k[0], 'O', Accent::kCircumflex},
}};

}  // namespace detail

// The parts of a Kamenický byte: an accented letter gives its plain letter and accent (á: a and
// the acute), any other byte itself and no accent.
constexpr LetterParts PartsOfLetter(char letter) {
  for (const detail::MarkedLetter& marked : detail::kMarkedLetters)
    if (marked.letter == letter) return {marked.base, marked.accent};
  return {letter, Accent::kNone};
}

// The Kamenický letter of a plain letter with an accent, or -1 when the code page has none.
int LetterOfParts(char base, Accent accent);

// `text` with each accented letter written as its plain letter, as a caption draws it before
// its marks; a byte of no accented letter stays.
std::string BaseLetters(std::string_view text);

}  // namespace bivak
