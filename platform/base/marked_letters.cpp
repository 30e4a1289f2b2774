// Which letters of the code page a caption draws as a plain letter and an accent mark.
#include "platform/base/marked_letters.h"

namespace bivak {

using enum Accent;

int LetterOfParts(char base, Accent accent) {
  if (accent == kNone) return static_cast<unsigned char>(base);
  for (const detail::MarkedLetter& marked : detail::kMarkedLetters)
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
