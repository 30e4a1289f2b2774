// Which letters of the code page a caption draws as a plain letter and an accent mark.
#include "platform/base/marked_letters.h"

#include <array>

#include "platform/base/kamenicky.h"

namespace bivak {
namespace {

struct MarkedLetter {
  char letter;  // Kamenický
  char base;
  Accent accent;
};

using enum Accent;

// Every accented letter of the code page. The caron of the tall small letters d, l and t, and of
// the capital L, stands beside their tops, as Czech and Slovak print it; the other capitals take
// theirs above.
constexpr std::array<MarkedLetter, 44> kMarkedLetters = {{
    {"á"_k[0], 'a', kAcute},      {"é"_k[0], 'e', kAcute},      {"í"_k[0], 'i', kAcute},
    {"ó"_k[0], 'o', kAcute},      {"ú"_k[0], 'u', kAcute},      {"ý"_k[0], 'y', kAcute},
    {"ĺ"_k[0], 'l', kAcute},      {"ŕ"_k[0], 'r', kAcute},      {"Á"_k[0], 'A', kAcute},
    {"É"_k[0], 'E', kAcute},      {"Í"_k[0], 'I', kAcute},      {"Ó"_k[0], 'O', kAcute},
    {"Ú"_k[0], 'U', kAcute},      {"Ý"_k[0], 'Y', kAcute},      {"Ĺ"_k[0], 'L', kAcute},
    {"Ŕ"_k[0], 'R', kAcute},      {"č"_k[0], 'c', kCaron},      {"ě"_k[0], 'e', kCaron},
    {"ň"_k[0], 'n', kCaron},      {"ř"_k[0], 'r', kCaron},      {"š"_k[0], 's', kCaron},
    {"ž"_k[0], 'z', kCaron},      {"Č"_k[0], 'C', kCaron},      {"Ď"_k[0], 'D', kCaron},
    {"Ě"_k[0], 'E', kCaron},      {"Ň"_k[0], 'N', kCaron},      {"Ř"_k[0], 'R', kCaron},
    {"Š"_k[0], 'S', kCaron},      {"Ť"_k[0], 'T', kCaron},      {"Ž"_k[0], 'Z', kCaron},
    {"ď"_k[0], 'd', kSideCaron},  {"ľ"_k[0], 'l', kSideCaron},  {"ť"_k[0], 't', kSideCaron},
    {"Ľ"_k[0], 'L', kSideCaron},  {"ů"_k[0], 'u', kRing},       {"Ů"_k[0], 'U', kRing},
    {"ä"_k[0], 'a', kDiaeresis},  {"ö"_k[0], 'o', kDiaeresis},  {"ü"_k[0], 'u', kDiaeresis},
    {"Ä"_k[0], 'A', kDiaeresis},  {"Ö"_k[0], 'O', kDiaeresis},  {"Ü"_k[0], 'U', kDiaeresis},
    {"ô"_k[0], 'o', kCircumflex}, {"Ô"_k[0], 'O', kCircumflex},
}};

}  // namespace

LetterParts PartsOfLetter(char letter) {
  for (const MarkedLetter& marked : kMarkedLetters)
    if (marked.letter == letter) return {marked.base, marked.accent};
  return {letter, kNone};
}

int LetterOfParts(char base, Accent accent) {
  if (accent == kNone) return static_cast<unsigned char>(base);
  for (const MarkedLetter& marked : kMarkedLetters)
    if (marked.base == base && marked.accent == accent)
      return static_cast<unsigned char>(marked.letter);
  return -1;
}

std::string BaseLetters(std::string_view text) {
  std::string plain(text);
  for (char& c : plain) c = PartsOfLetter(c).base;
  return plain;
}

}  // namespace bivak
