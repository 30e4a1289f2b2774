// What the words of a catalogue's language mean to its command reader: the game's verbs and
// the words of each, the items and the words that find them, and the small words between.
// Every word comes from the catalogue; this file knows only the game's verbs.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace bivak {

// A verb phrase that some typed words start with, as the verb of the command loop it stands
// for among the verbs that take an object and among those that take none. One phrase may be
// both: "look" alone looks around, "look dog" examines the dog.
struct VerbFound {
  std::string_view with_object;     // a verb of the command loop, or empty
  std::string_view without_object;  // likewise
  bool direction = false;           // without_object is a way to go
  std::size_t words = 0;            // how many typed words the phrase took; 0: none found
};

// The longest verb phrase that `plain_words` (typed words in their plain forms) start with.
// Of two phrases of as many words, the one that leaves out fewer letters of shortened words;
// when two verbs of one kind tie, neither.
VerbFound FindVerb(std::span<const std::string_view> plain_words);

// The small words of a language, each compared as a whole word.
enum class SmallWord : std::uint8_t {
  kArticle,      // skipped everywhere: "the"
  kPreposition,  // ends the object: "use X on Y" uses X
  kThen,         // always starts another command: "n then e"
  kAnd,          // starts another command before a verb, another object otherwise
  kMotion,       // stands before a direction: "go north"
  kEverything,   // "all": one thing at a time, please
};

// True when `plain_word` is one of the language's small words of that kind.
bool IsSmallWord(SmallWord kind, std::string_view plain_word);

// The item that a typed word (in its plain form) finds, or empty: the item with a word that it
// is, or that it is the first letters of; fewer letters left out win, and when two items tie,
// neither.
std::string_view FindItem(std::string_view plain_word);

// One entry of the catalogue that the reader reads: its context and Czech text.
struct ReaderEntry {
  std::string_view context;
  std::string_view czech;
};

// Every entry of the verbs and small words, and the number of letters enough, in that order.
std::span<const ReaderEntry> ReaderEntries();

}  // namespace bivak
