// Case names from texts: ASCII letters and digits as they are, accented Latin letters as their
// plain ones, everything else a separator.
#include "tests/support/case_name.h"

#include "platform/base/utf8.h"

namespace bivak::test {
namespace {

// The accented letters of the code page's languages, and their plain letters below them.
constexpr std::u32string_view kAccented =
    U"áäàâåçčďéěëèêíìîïĺľňóôöòŕřšťúůüùûýÿžÁÄÀÂÅÇČĎÉĚËÈÊÍÌÎÏĹĽŇÓÔÖÒŔŘŠŤÚŮÜÙÛÝŸŽ";
constexpr std::string_view kPlain =
    "aaaaaccdeeeeeiiiillnoooorrstuuuuuyyzAAAAACCDEEEEEIIIILLNOOOORRSTUUUUUYYZ";
static_assert(kAccented.size() == kPlain.size());

// The ASCII letter or digit a character is written as in a name, or 0 for a separator.
char NameLetter(char32_t c) {
  if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9'))
    return static_cast<char>(c);
  const std::size_t at = kAccented.find(c);
  return at == std::u32string_view::npos ? 0 : kPlain[at];
}

}  // namespace

std::string CaseName(std::string_view utf8_text) {
  std::string name;
  bool separated = false;
  for (std::size_t pos = 0; pos < utf8_text.size();) {
    const char letter = NameLetter(DecodeUtf8(utf8_text, pos));
    if (letter == 0) {
      separated = !name.empty();
      continue;
    }
    if (separated) name += '_';
    separated = false;
    name += letter;
  }
  return name.empty() ? "nothing" : name;
}

std::string LineCaseName(std::string_view utf8_line) {
  if (utf8_line.empty()) return "empty_line";
  std::string name;
  for (std::size_t pos = 0; pos < utf8_line.size();) {
    const char letter = NameLetter(DecodeUtf8(utf8_line, pos));
    name += letter == 0 ? '_' : letter;
  }
  return name;
}

}  // namespace bivak::test
