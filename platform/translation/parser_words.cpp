// How a typed word finds a word of a catalogue's lists.
#include "platform/translation/parser_words.h"

#include "platform/base/plain_letters.h"

namespace bivak {

std::optional<int> LettersEnough(std::string_view text) {
  // Exactly one digit passes: "0" gives 0, while "" and "10" give nothing. The size test comes
  // first because text[0] needs a character.
  if (text.size() != 1 || text[0] < '0' || text[0] > '0' + kMostLettersEnough) return {};
  return text[0] - '0';
}

int LettersLeftOut(std::string_view typed, std::string_view listed, int letters_enough) {
  if (typed.empty()) return -1;
  // Tested before the length, so a listed word shorter than `letters_enough` can still be typed
  // whole.
  if (typed == listed) return 0;
  // With 3 enough, "nor" finds "north" and returns 2, but "no" returns -1.
  if (letters_enough <= 0 || typed.size() < static_cast<std::size_t>(letters_enough) ||
      typed.size() >= listed.size() || listed.substr(0, typed.size()) != typed)
    return -1;
  return static_cast<int>(listed.size() - typed.size());
}

std::string_view ComparedLetters(std::string_view plain_word, int letters_enough) {
  if (letters_enough <= 0) return plain_word;
  return plain_word.substr(0, static_cast<std::size_t>(letters_enough));
}

bool ListHolds(std::string_view list, std::string_view plain_word) {
  bool holds = false;
  // ForEachWord would hand over "-" as a word.
  if (list == "-") return false;
  ForEachWord(list, [&](std::string_view word) { holds = holds || PlainWord(word) == plain_word; });
  return holds;
}

}  // namespace bivak
