// Names of parameterised test cases: what each case is, in the letters, digits and underscores
// a test name may hold, and the same in every build (CTest lists them by name).
#pragma once

#include <string>
#include <string_view>

namespace bivak::test {

// The words of `utf8_text` joined by single underscores, the code page's letters without their
// accents: "river bank: the axe fells" is "river_bank_the_axe_fells", "Žluťoučký" "zlutoucky".
std::string CaseName(std::string_view utf8_text);

// A typed line as a name: every character kept as CaseName keeps letters, each blank and
// other sign an underscore of its own, so lines that differ only in their blanks stay apart;
// "empty_line" for an empty one.
std::string LineCaseName(std::string_view utf8_line);

}  // namespace bivak::test
