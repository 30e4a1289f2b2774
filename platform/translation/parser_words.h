// The words a catalogue gives the game's command reader: the contexts they stand under, how a
// list of them is written, and how a typed word finds a listed one. The game's reader and the
// catalogue tool's checks follow these same rules (docs/translating.md, "The command reader's
// words").
#pragma once

#include <optional>
#include <string_view>

namespace bivak {

// The contexts of the reader's entries. Each entry's Czech text is a list of Czech words too,
// so that a language that has not translated one yet reads the Czech words there.
inline constexpr std::string_view kVerbWithObjectContext = "parser: verb with an object";
inline constexpr std::string_view kVerbContext = "parser: verb";
inline constexpr std::string_view kDirectionContext = "parser: direction";
inline constexpr std::string_view kMotionContext = "parser: before a direction";
inline constexpr std::string_view kArticleContext = "parser: article";
inline constexpr std::string_view kPrepositionContext = "parser: preposition";
inline constexpr std::string_view kThenContext = "parser: then";
inline constexpr std::string_view kAndContext = "parser: and";
inline constexpr std::string_view kEverythingContext = "parser: everything";
inline constexpr std::string_view kLettersEnoughContext = "parser: letters enough";
inline constexpr std::string_view kItemContext = "item";                        // as lists show it
inline constexpr std::string_view kMentionedItemContext = "item in a message";  // "the axe"
inline constexpr std::string_view kItemWordsContext = "item words";

// How many first letters of a word are enough where a catalogue does not say: three, as in
// Czech. A catalogue may say 0 (whole words only) up to kMostLettersEnough.
inline constexpr int kDefaultLettersEnough = 3;
inline constexpr int kMostLettersEnough = 9;

// The number of a letters-enough entry, or nothing when the text is not one.
std::optional<int> LettersEnough(std::string_view text);

// A list of words: entries between commas, each a word or a phrase of words between spaces;
// "-" alone is a list of none. Calls `each(entry)` for every entry, spaces trimmed.
template <typename Each>
void ForEachListed(std::string_view list, Each each) {
  if (list == "-") return;
  std::size_t start = 0;
  while (start <= list.size()) {
    std::size_t end = list.find(',', start);
    if (end == std::string_view::npos) end = list.size();
    std::string_view entry = list.substr(start, end - start);
    while (!entry.empty() && entry.front() == ' ') entry.remove_prefix(1);
    while (!entry.empty() && entry.back() == ' ') entry.remove_suffix(1);
    if (!entry.empty()) each(entry);
    start = end + 1;
  }
}

// Calls `each(word)` for every word of a phrase (or of a whole list: commas part words too).
template <typename Each>
void ForEachWord(std::string_view text, Each each) {
  std::size_t start = 0;
  while (start < text.size()) {
    if (text[start] == ' ' || text[start] == ',') {
      ++start;
      continue;
    }
    std::size_t end = text.find_first_of(" ,", start);
    if (end == std::string_view::npos) end = text.size();
    each(text.substr(start, end - start));
    start = end;
  }
}

// Whether a typed word finds a listed one, both in their plain forms (platform/base/
// plain_letters.h): -1 when it does not; 0 when it is the whole word; else how many letters
// of the listed word it leaves out, being its first letters, at least `letters_enough` of
// them (0: no word may be shortened).
int LettersLeftOut(std::string_view typed, std::string_view listed, int letters_enough);

// The letters by which two items' words must differ: the first `letters_enough` letters of
// a plain word (the whole word when it is shorter, or when `letters_enough` is 0).
std::string_view ComparedLetters(std::string_view plain_word, int letters_enough);

// True when the plain form of `word` equals the plain form of a word of `list`.
bool ListHolds(std::string_view list, std::string_view plain_word);

}  // namespace bivak
