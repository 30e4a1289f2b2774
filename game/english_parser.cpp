// The parser of the English edition.
#include "game/english_parser.h"

#include <algorithm>
#include <array>

#include "game/command_reader.h"
#include "game/world/world_state.h"

namespace bivak {
namespace {

// Every item, in the order the world lists them.
constexpr std::array<std::string_view, 18> kItems = {
    kFlagpole, kZdvorak, kAxe, kPrimrose, kMatches, kCook,     kMeat,   kBakingPowder, kBeer,
    kKvido,    kKey,     kBat, kShovel,   kDog,     kBoatItem, kScroll, kDiamond,      kFirewood,
};

// VerbKey tests the rows from top to bottom and returns the first match. Different words may share
// a key: "take" and "get" both give "vez".
struct EnglishVerb {
  std::string_view word;           // compared by its first letters
  std::string_view single_letter;  // the one-letter form, or empty
  std::string_view verb_key;       // the verb the command loop knows
};

constexpr std::array<EnglishVerb, 12> kVerbs = {{
    {"take", "", "vez"},
    {"get", "", "vez"},
    {"drop", "", "pol"},
    {"use", "", "pou"},
    {"examine", "x", "pro"},
    {"look", "l", "roz"},
    {"inventory", "i", "inv"},
    {"north", "n", "sev"},
    {"south", "s", "jih"},
    {"east", "e", "vyc"},
    {"west", "w", "zap"},
    {"quit", "", "qui"},
}};

constexpr std::array<std::string_view, 4> kSkippedWords = {"the", "a", "an", "some"};

// Changes ASCII capitals only; every other byte comes back as it was, so an accented letter keeps
// its case.
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

// The words of `text` that count, at most `capacity` of them (a line holds at most 255 bytes,
// so at most 128 words).
struct WordList {
  // Views into the scanned text, so that text must outlive the list.
  std::array<std::string_view, 128> words{};
  std::size_t count = 0;
};

WordList CountedWords(std::string_view text) {
  WordList list;
  std::size_t position = 0;
  while (position < text.size() && list.count < list.words.size()) {
    if (text[position] == ' ') {
      ++position;
      continue;
    }
    // After the last word find gives npos, which min turns into the end of the text.
    const std::size_t end = std::min(text.find(' ', position), text.size());
    const std::string_view word = text.substr(position, end - position);
    // Skipped words take no slot: "take the axe" gives "take" and "axe".
    if (!IsSkippedWord(word)) list.words[list.count++] = word;
    position = end;
  }
  return list;
}

// Compares both words in their cut form, so "examination" finds "examine" through "exa", while
// "ex" finds nothing. A one-letter form must be the whole word. An unknown word gives an empty
// key.
std::string_view VerbKey(std::string_view word) {
  const ShortString typed = ComparedLetters(word);
  for (const EnglishVerb& verb : kVerbs) {
    if (typed == ComparedLetters(verb.word)) return verb.verb_key;
    if (!verb.single_letter.empty() && SameIgnoringCase(word, verb.single_letter))
      return verb.verb_key;
  }
  return {};
}

}  // namespace

bool IsSkippedWord(std::string_view word) {
  for (std::string_view skipped : kSkippedWords)
    if (SameIgnoringCase(word, skipped)) return true;
  return false;
}

// Words shorter than the limit stay short and equal only words just as short: "Matches" becomes
// "mat", but "ax" does not equal "axe".
ShortString ComparedLetters(std::string_view word) {
  ShortString letters;
  for (std::size_t i = 0; i < word.size() && i < kEnglishWordLength; ++i) {
    const char letter = Lower(word[i]);
    letters.Append(std::string_view(&letter, 1));
  }
  return letters;
}

std::string_view ItemForWord(std::string_view word) {
  const ShortString typed = ComparedLetters(word);
  if (typed.empty()) return {};
  // Each counted word of a shown name can match, not just the first. If two names share a
  // beginning, the item earlier in kItems wins.
  for (std::string_view item : kItems) {
    const WordList name = CountedWords(ShownName(item));
    for (std::size_t i = 0; i < name.count; ++i)
      if (ComparedLetters(name.words[i]) == typed) return item;
  }
  return {};
}

void ParseEnglishCommand(std::string_view line) {
  CommandWords.Verb.Clear();
  CommandWords.Object.Clear();
  WordList words = CountedWords(line);
  // "go north" is "north".
  if (words.count >= 2 && SameIgnoringCase(words.words[0], "go")) {
    // Shifts the words down over "go", front to back so that none is overwritten before it is
    // copied. A lone "go" stays and is looked up as a verb.
    for (std::size_t i = 1; i < words.count; ++i) words.words[i - 1] = words.words[i];
    --words.count;
  }
  // A blank line, or one of skipped words only, leaves verb and object empty.
  if (words.count == 0) return;
  CommandWords.Verb.Assign(VerbKey(words.words[0]));
  if (words.count < 2) return;
  // Words between the verb and the last one are ignored.
  const std::string_view object = words.words[words.count - 1];
  const std::string_view item = ItemForWord(object);
  if (!item.empty()) {
    CommandWords.Object.Assign(item);
  } else {
    // Keeps the object non-empty, so an unknown item differs from none named.
    CommandWords.Object = ComparedLetters(object);
  }
}

}  // namespace bivak
