// The command reader: one typed line split into a verb and an object word.
#pragma once

#include "platform/base/short_string.h"

namespace bivak {

// The last line typed.
extern ShortString CommandLine;

// The verb and object of the last command parsed.
struct CommandWordTable {
  ShortString Verb;    // the first three characters of the line, spaces included
  ShortString Object;  // a full item name from the alias table, or the raw word (<= 3 chars)
};
extern CommandWordTable CommandWords;

// Runs the ambient event, reads one line into CommandLine and parses it.
void ReadCommand();

// Fills CommandWords from the line (NormaliseObject included); in a language other than
// Czech, through that language's parser.
void ParseCommand(std::string_view line);

// Replaces CommandWords.Object by the full name of the first equal alias key, or leaves it.
void NormaliseObject();

}  // namespace bivak
