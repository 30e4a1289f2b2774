// Which letters of the code page a caption draws as a plain letter and an accent mark.
#include "platform/base/marked_letters.h"

#include <array>

#include "platform/base/kamenicky.h"

namespace bivak {
namespace {

struct MarkedLetter {
  std::string_view letter;  // Kamenický
  char base;
  Accent accent;
};

using enum Accent;

// Every accented letter of the code page. The caron of the tall small letters d, l and t, and of
// the capital L, stands beside their tops, as Czech and Slovak print it; the other capitals take
// theirs above.
constexpr std::array<MarkedLetter, 44> kMarkedLetters = {{
    {"á"_k, 'a', kAcute},      {"é"_k, 'e', kAcute},      {"í"_k, 'i', kAcute},
    {"ó"_k, 'o', kAcute},      {"ú"_k, 'u', kAcute},      {"ý"_k, 'y', kAcute},
    {"ĺ"_k, 'l', kAcute},      {"ŕ"_k, 'r', kAcute},      {"Á"_k, 'A', kAcute},
    {"É"_k, 'E', kAcute},      {"Í"_k, 'I', kAcute},      {"Ó"_k, 'O', kAcute},
    {"Ú"_k, 'U', kAcute},      {"Ý"_k, 'Y', kAcute},      {"Ĺ"_k, 'L', kAcute},
    {"Ŕ"_k, 'R', kAcute},      {"č"_k, 'c', kCaron},      {"ě"_k, 'e', kCaron},
    {"ň"_k, 'n', kCaron},      {"ř"_k, 'r', kCaron},      {"š"_k, 's', kCaron},
    {"ž"_k, 'z', kCaron},      {"Č"_k, 'C', kCaron},      {"Ď"_k, 'D', kCaron},
    {"Ě"_k, 'E', kCaron},      {"Ň"_k, 'N', kCaron},      {"Ř"_k, 'R', kCaron},
    {"Š"_k, 'S', kCaron},      {"Ť"_k, 'T', kCaron},      {"Ž"_k, 'Z', kCaron},
    {"ď"_k, 'd', kSideCaron},  {"ľ"_k, 'l', kSideCaron},  {"ť"_k, 't', kSideCaron},
    {"Ľ"_k, 'L', kSideCaron},  {"ů"_k, 'u', kRing},       {"Ů"_k, 'U', kRing},
    {"ä"_k, 'a', kDiaeresis},  {"ö"_k, 'o', kDiaeresis},  {"ü"_k, 'u', kDiaeresis},
    {"Ä"_k, 'A', kDiaeresis},  {"Ö"_k, 'O', kDiaeresis},  {"Ü"_k, 'U', kDiaeresis},
    {"ô"_k, 'o', kCircumflex}, {"Ô"_k, 'O', kCircumflex},
}};

}  // namespace

LetterParts PartsOfLetter(char letter) {
  for (const MarkedLetter& marked : kMarkedLetters)
    if (marked.letter[0] == letter) return {marked.base, marked.accent};
  return {letter, kNone};
}

int LetterOfParts(char base, Accent accent) {
  if (accent == kNone) return static_cast<unsigned char>(base);
  for (const MarkedLetter& marked : kMarkedLetters)
    if (marked.base == base && marked.accent == accent)
      return static_cast<unsigned char>(marked.letter[0]);
  return -1;
}

std::string PlainLetters(std::string_view text) {
  std::string plain(text);
  for (char& c : plain) c = PartsOfLetter(c).base;
  return plain;
}

}  // namespace bivak
