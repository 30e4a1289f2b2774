// Each letter of the code page as a player may type it without accents and capitals: what the
// command readers of the translations compare, so that "Schlüssel", "schlussel" and "SCHLUSSEL"
// are one word.
#pragma once

#include <string_view>

#include "platform/base/short_string.h"

namespace bivak {

// The plain lower-case form of one Kamenický byte: "a" for 'A', 'á' and 'Ä', "ss" for 'ß'; any
// other byte (digits, signs, the box drawing) stands for itself.
std::string_view PlainLetters(char byte);

// `word` with each byte in its plain form, as much as a short string holds.
ShortString PlainWord(std::string_view word);

}  // namespace bivak
