// The catalogue tool's checks of the command reader's words: a word or phrase that two verbs of
// one kind claim, and two items whose words share the letters the reader compares.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bivak {

// One translated entry as the checks see it, its texts in Kamenický bytes.
struct CheckedEntry {
  std::string_view context;
  std::string_view czech;
  std::string_view text;
  int line = 0;  // of its msgid in the catalogue
};

// What is wrong with the reader's words of the catalogue `file`, each naming the file, the
// line and the entry.
std::vector<std::string> ParserWordProblems(const std::string& file,
                                            std::span<const CheckedEntry> entries);

}  // namespace bivak
