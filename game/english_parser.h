// The parser of the English edition: English verbs and the item names of the catalogue,
// turned into the verb keys and item names the command loop works with.
#pragma once

#include <string_view>

#include "platform/base/short_string.h"

namespace bivak {

// Both words are compared by this many letters, as the Czech parser compares them.
inline constexpr std::size_t kEnglishWordLength = 3;

// Fills CommandWords from an English line: letter case and the words "the", "a", "an" and
// "some" are ignored, "go" before a direction too; the first word left is the verb, the last
// one the object. An unknown verb leaves an empty verb; an unknown object its first letters.
void ParseEnglishCommand(std::string_view line);

// The item whose shown name has a word starting with the first letters of `word` (any case),
// or an empty view.
std::string_view ItemForWord(std::string_view word);

// The compared form of a word: its first letters, in lower case.
ShortString ComparedLetters(std::string_view word);

// True for a word the parser skips ("the", "a", "an", "some"; any case).
bool IsSkippedWord(std::string_view word);

}  // namespace bivak
